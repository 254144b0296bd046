#include "platform/file_bytes.h"
#include "platform/file_replacement.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "regular_file_posix.h"

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    // Closes now, so that a failed close (a late write error) can be seen.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Creates a new file beside path under a name nobody else uses; its name goes to tempPath.
int CreateTemporary(const std::string& path, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp";
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool KeepPermissions(int fd, const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return true;
    return ::fchmod(fd, status.st_mode & 07777) == 0;
}

// Makes the rename itself durable. A folder that cannot be synced does not undo the save.
void SyncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

constexpr std::string_view kNotRegular = "it is not a regular file";

// What went wrong, in the words of the system's last error.
std::string SystemSays(std::string_view what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Everything from the file's start to its end.
std::optional<std::string> ReadToEnd(int fd) {
    std::string bytes;
    char buffer[1 << 14];
    for (off_t offset = 0;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, offset);
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (got == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
        offset += got;
    }
}

}  // namespace

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

bool EnsureDirectory(const std::string& directory) {
    struct stat status {};
    if (::stat(directory.c_str(), &status) == 0) return S_ISDIR(status.st_mode);
    return errno == ENOENT && ::mkdir(directory.c_str(), 0700) == 0;
}

std::optional<std::string> ReplacementRefused(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return SystemSays("it cannot be looked at");
    }
    if (!S_ISREG(status.st_mode)) return std::string(kNotRegular);
    // The rename would replace a file of mode 0444 all the same: its write protection holds.
    // Root may write every file, as it may when it opens one.
    if (::access(path.c_str(), W_OK) != 0) return SystemSays("this user may not write it");
    return std::nullopt;
}

std::string LinkTarget(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return path;
    std::string target(resolved);
    std::free(resolved);
    return target;
}

std::optional<std::string> WriteAndRename(const std::string& nativePath, std::string_view bytes) {
    std::string tempPath;
    FileDescriptor temp(CreateTemporary(nativePath, tempPath));
    if (temp.Get() < 0) return SystemSays("no new file can be made beside it");
    std::optional<std::string> problem;
    if (!WriteAll(temp.Get(), bytes) || !KeepPermissions(temp.Get(), nativePath) || ::fsync(temp.Get()) != 0) {
        problem = SystemSays("its new text cannot be written");
    }
    if (!temp.Close() && !problem) problem = SystemSays("its new text cannot be written");
    if (!problem && ::rename(tempPath.c_str(), nativePath.c_str()) != 0) {
        problem = SystemSays("it cannot be replaced");
    }
    if (problem) {
        ::unlink(tempPath.c_str());
        return problem;
    }
    SyncDirectory(FolderOf(nativePath));
    return std::nullopt;
}

FileRead ReadFileBytes(const std::string& nativePath) {
    const RegularFile opened = OpenRegularFile(nativePath);
    if (opened.notRegular) return {std::nullopt, std::string(kNotRegular)};
    if (opened.fd < 0) {
        if (errno == ENOENT) return {};
        return {std::nullopt, SystemSays("it cannot be read")};
    }
    FileDescriptor file(opened.fd);
    std::optional<std::string> bytes = ReadToEnd(file.Get());
    if (!bytes) return {std::nullopt, SystemSays("it cannot be read")};
    return {std::move(bytes), {}};
}

std::optional<std::string> UpdateFileBytes(const std::string& linkOrPath, const BytesUpdate& update) {
    // Looked at before it is opened: opening a device may set off something of its own.
    struct stat status {};
    const bool existed = ::stat(linkOrPath.c_str(), &status) == 0;
    if (existed) {
        if (!S_ISREG(status.st_mode)) return std::string(kNotRegular);
    } else if (errno != ENOENT) {
        return SystemSays("it cannot be looked at");
    } else if (!EnsureDirectory(FolderOf(linkOrPath))) {
        return SystemSays("its folder cannot be made");
    }
    // Each turn opens what stands at the path now; another program's update may rename its new
    // file over the one this one holds while this one waits for the lock.
    for (int attempt = 0; attempt < 100; ++attempt) {
        FileDescriptor file(::open(linkOrPath.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
        if (file.Get() < 0) return SystemSays("it cannot be opened for reading and writing");
        struct stat opened {};
        if (::fstat(file.Get(), &opened) != 0) return SystemSays("it cannot be looked at");
        if (!S_ISREG(opened.st_mode)) return std::string(kNotRegular);
        // Where the file system has no locks the update goes ahead unguarded.
        while (::flock(file.Get(), LOCK_EX) != 0 && errno == EINTR) {
        }
        const std::string nativePath = LinkTarget(linkOrPath);
        struct stat standing {};
        if (::stat(nativePath.c_str(), &standing) != 0 || standing.st_dev != opened.st_dev ||
            standing.st_ino != opened.st_ino) {
            continue;
        }
        const std::optional<std::string> present = ReadToEnd(file.Get());
        if (!present) return SystemSays("it cannot be read");
        // The lock goes with the descriptor, after the rename.
        std::optional<std::string> problem = WriteAndRename(nativePath, update(*present));
        // A file that this update made to hold the lock on, and could not fill, is not left
        // behind empty: nothing of it is there, as before.
        if (problem && !existed && present->empty()) ::unlink(nativePath.c_str());
        return problem;
    }
    return std::string("it kept being replaced while this program waited to update it");
}
