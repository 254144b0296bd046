#include "platform/text_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/native_path.h"
#include "regular_file_posix.h"

namespace {

template <typename State>
State StateOf(const struct stat& status) {
    State state;
    state.device = static_cast<std::uint64_t>(status.st_dev);
    state.inode = static_cast<std::uint64_t>(status.st_ino);
    state.size = static_cast<std::uint64_t>(status.st_size);
    state.changedSeconds = static_cast<std::int64_t>(status.st_mtim.tv_sec);
    state.changedNanoseconds = static_cast<std::int64_t>(status.st_mtim.tv_nsec);
    return state;
}

}  // namespace

bool TextModeReader::Open(const std::string& path) {
    Close();
    const std::string native = NativePath(path);
    if (native.find('\0') != std::string::npos) {
        return false;  // the system would be given only the part before the NUL
    }
    // Only a regular file is text (a folder, a FIFO or a device is none).
    const RegularFile opened = OpenRegularFile(native);
    if (opened.fd < 0) {
        return false;
    }
    if ((file_ = ::fdopen(opened.fd, "rb")) == nullptr) {
        ::close(opened.fd);
        return false;
    }
    nativePath_ = native;
    opened_ = StateOf<FileState>(opened.status);
    return true;
}

bool TextModeReader::ReadAsOpened() const {
    if (file_ == nullptr || std::ferror(file_)) return false;
    struct stat now, named;
    return ::fstat(fileno(file_), &now) == 0 && StateOf<FileState>(now) == opened_ &&
           ::stat(nativePath_.c_str(), &named) == 0 && StateOf<FileState>(named) == opened_;
}
