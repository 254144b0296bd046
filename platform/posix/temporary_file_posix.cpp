/*
 * Keeps scratch bytes in a file that has no name, reached through its descriptor alone. Make
 * creates and unlinks it; Append then writes at size_ and ReadAt reads at the caller's offset.
 * Both pass explicit offsets, so neither moves or depends on the descriptor's file position.
 */
#include "platform/temporary_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>


namespace {

std::string TemporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : "/tmp";
}

int Descriptor(std::intptr_t handle) { return static_cast<int>(handle); }

}  // namespace

std::optional<TemporaryFile> TemporaryFile::Make(std::string& problem) {
    std::string name = TemporaryFolder() + "/zanod-XXXXXX";
    // mkostemp replaces the X's in name itself, so name must be writable; O_CLOEXEC keeps the
    // descriptor out of programs started by exec.
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        problem = "no temporary file could be made in " + TemporaryFolder() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    ::unlink(name.c_str());
    return TemporaryFile(fd);
}

void TemporaryFile::Close(std::intptr_t handle) {
    if (handle != kNoHandle) ::close(Descriptor(handle));
}

bool TemporaryFile::Append(const void* bytes, std::size_t size) {
    const auto* from = static_cast<const char*>(bytes);
    while (size > 0) {
        // size_ grows with each partial write, so after a failure it still counts the bytes that
        // did get written.
        const ssize_t written = ::pwrite(Descriptor(handle_), from, size, static_cast<off_t>(size_));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write of 0 bytes sets no errno, so a full disk is reported.
            problem_ = std::string("the temporary file could not be written: ") + std::strerror(written < 0 ? errno : ENOSPC);
            return false;
        }
        from += written;
        size -= static_cast<std::size_t>(written);
        size_ += static_cast<std::uint64_t>(written);
    }
    return true;
}

bool TemporaryFile::ReadAt(std::uint64_t offset, void* into, std::size_t size) {
    auto* to = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = ::pread(Descriptor(handle_), to, size, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) continue;
        // 0 means the file ended before size bytes were read; into may be partly filled by then.
        if (got <= 0) {
            problem_ = std::string("the temporary file could not be read: ") + std::strerror(got < 0 ? errno : EIO);
            return false;
        }
        to += got;
        size -= static_cast<std::size_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
    return true;
}
