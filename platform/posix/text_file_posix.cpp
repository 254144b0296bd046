#include "platform/text_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/native_path.h"
#include "regular_file_posix.h"

namespace {

FileStamp StampOf(const struct stat& status) {
    constexpr std::int64_t kNanoseconds = 1'000'000'000;
    FileStamp stamp;
    stamp.device = static_cast<std::uint64_t>(status.st_dev);
    stamp.inode = static_cast<std::uint64_t>(status.st_ino);
    stamp.links = static_cast<std::uint64_t>(status.st_nlink);
    stamp.size = static_cast<std::uint64_t>(status.st_size);
    stamp.textChanged = status.st_mtim.tv_sec * kNanoseconds + status.st_mtim.tv_nsec;
    stamp.statusChanged = status.st_ctim.tv_sec * kNanoseconds + status.st_ctim.tv_nsec;
    return stamp;
}

}  // namespace

std::optional<FileStamp> StampOfFile(const std::string& path) {
    const std::string native = NativePath(path);
    struct stat status;
    if (native.find('\0') != std::string::npos || ::stat(native.c_str(), &status) != 0) return std::nullopt;
    return StampOf(status);
}

std::optional<std::string> ReadFilePiece(const std::string& path, std::uint64_t offset, std::size_t size) {
    const std::string native = NativePath(path);
    if (native.find('\0') != std::string::npos) return std::nullopt;
    const RegularFile opened = OpenRegularFile(native);
    if (opened.fd < 0) return std::nullopt;
    std::string bytes(size, '\0');
    std::size_t got = 0;
    bool failed = ::lseek(opened.fd, static_cast<off_t>(offset), SEEK_SET) < 0;
    while (!failed && got < size) {
        const ssize_t read = ReadRegularFile(opened.fd, bytes.data() + got, size - got);
        failed = read < 0;
        if (read <= 0) break;
        got += static_cast<std::size_t>(read);
    }
    ::close(opened.fd);
    if (failed) return std::nullopt;
    bytes.resize(got);
    return bytes;
}

bool TextModeReader::Open(const std::string& path) {
    Close();
    const std::string native = NativePath(path);
    if (native.find('\0') != std::string::npos) {
        return false;  // the system would be given only the part before the NUL
    }
    // Only a regular file is text (a folder, a FIFO or a device is none).
    const RegularFile opened = OpenRegularFile(native, Blocking::WhenNeeded);
    if (opened.fd < 0) {
        return false;
    }
    fd_ = opened.fd;
    opened_ = StampOf(opened.status);
    return true;
}

// The path is not looked at again: a file removed, or renamed over, has lost a link.
bool TextModeReader::ReadAsOpened() const {
    struct stat now;
    return fd_ >= 0 && !failed_ && ::fstat(fd_, &now) == 0 && StampOf(now).SameTextAs(opened_);
}

// A read that comes short just at the size the file had when it was opened has met its end:
// the read that would say so is saved. A file whose size tells nothing (a file of /proc) is
// read until a read gives nothing.
std::size_t TextModeReader::ReadMore(unsigned char* into, std::size_t size) {
    const ssize_t got = ReadRegularFile(fd_, into, size);
    if (got <= 0) {
        failed_ = got < 0;
        ended_ = true;
        return 0;
    }
    bytesRead_ += static_cast<std::uint64_t>(got);
    if (static_cast<std::size_t>(got) < size && bytesRead_ == opened_.size) ended_ = true;
    return static_cast<std::size_t>(got);
}

bool TextModeReader::SeekTo(std::uint64_t offset) {
    return ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) == static_cast<off_t>(offset);
}

void TextModeReader::CloseDescriptor() { ::close(fd_); }
