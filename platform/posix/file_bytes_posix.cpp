#include "platform/file_bytes.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The folder a native path lies in; "." for a bare file name.
std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

bool EnsureDirectory(const std::string& directory) {
    struct stat status {};
    if (::stat(directory.c_str(), &status) == 0) return S_ISDIR(status.st_mode);
    return errno == ENOENT && ::mkdir(directory.c_str(), 0700) == 0;
}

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

std::string LinkTarget(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return path;
    std::string target(resolved);
    std::free(resolved);
    return target;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& nativePath) {
    FileDescriptor file(::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) return std::nullopt;
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    std::string bytes;
    char buffer[1 << 14];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (got == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

bool ReplaceFileBytes(const std::string& linkOrPath, std::string_view bytes) {
    // A profile kept elsewhere behind a link is written where it is; the link stays.
    const std::string nativePath = LinkTarget(linkOrPath);
    const std::string directory = FolderOf(nativePath);
    if (!EnsureDirectory(directory)) return false;

    std::string tempPath;
    FileDescriptor temp(CreateTemporary(nativePath, tempPath));
    if (temp.Get() < 0) return false;
    bool written = WriteAll(temp.Get(), bytes) && KeepPermissions(temp.Get(), nativePath) &&
                   ::fsync(temp.Get()) == 0;
    written = temp.Close() && written;
    if (!written || ::rename(tempPath.c_str(), nativePath.c_str()) != 0) {
        ::unlink(tempPath.c_str());
        return false;
    }
    SyncDirectory(directory);
    return true;
}
