#pragma once

#include <cstdint>
#include <string>

#include <windows.h>

// A handle that closes itself.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~FileHandle() { Close(); }
    FileHandle(FileHandle&& other) noexcept : handle_(other.Release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept {
        if (this != &other) {
            Close();
            handle_ = other.Release();
        }
        return *this;
    }

    HANDLE Get() const { return handle_; }
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Release() {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return handle;
    }
    // Closes now, so that a failed close can be seen.
    bool Close() {
        if (!IsOpen()) return true;
        return ::CloseHandle(Release()) != 0;
    }

private:
    HANDLE handle_;
};

// Opens a regular file (a disk file, no folder and no device) with the access asked for, others
// free to read, write, rename and delete it meanwhile, as on POSIX. Not opened: GetLastError()
// says why, unless notRegular.
struct RegularFile {
    FileHandle handle;
    bool notRegular = false;
};
RegularFile OpenRegularFile(const std::string& nativePath, DWORD access, DWORD disposition = OPEN_EXISTING);

// What tells a file and its state apart: volume, file number, size and time of last writing
// (100-nanosecond ticks).
struct FileIdentity {
    std::uint64_t volume = 0, index = 0, size = 0, written = 0;
};
bool IdentityOf(HANDLE file, FileIdentity& identity);
