#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// A file of scratch bytes, for what a result holds beyond its memory: written at its end, read
// back anywhere. It lies in the system's temporary folder ($TMPDIR, else /tmp; on Windows the
// folder GetTempPath names, %TMP% or %TEMP%) and goes with its last handle whatever ends the
// program: on POSIX it is unlinked as soon as it is made (no name ever leads to it once Make has
// returned, so a crash, a kill or a signal leaves nothing behind); on Windows it is opened to be
// deleted on close, which the system does when the process ends, however it ends.
class TemporaryFile {
public:
    // A new empty file; nothing, with the reason in problem, when none could be made.
    static std::optional<TemporaryFile> Make(std::string& problem);
    ~TemporaryFile();
    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile& operator=(TemporaryFile&& other) noexcept;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Writes bytes at the end; false (the reason in Problem) when they could not all be written.
    bool Append(const void* bytes, std::size_t size);
    // Reads size bytes from offset into into; false when they are not all there.
    bool ReadAt(std::uint64_t offset, void* into, std::size_t size);
    std::uint64_t Size() const { return size_; }
    const std::string& Problem() const { return problem_; }

private:
    explicit TemporaryFile(std::intptr_t handle) : handle_(handle) {}
    // Closes the system's handle, unless it is kNoHandle.
    static void Close(std::intptr_t handle);
    static constexpr std::intptr_t kNoHandle = -1;

    std::intptr_t handle_;
    std::uint64_t size_ = 0;
    std::string problem_;
};
