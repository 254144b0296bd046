#include "platform/text_file.h"

#include <fcntl.h>
#include <io.h>

#include "platform/native_path.h"
#include "regular_file_win32.h"

namespace {

template <typename State>
bool StateOf(HANDLE file, State& state) {
    FileIdentity identity;
    if (!IdentityOf(file, identity)) return false;
    state.device = identity.volume;
    state.inode = identity.index;
    state.size = identity.size;
    state.changedSeconds = static_cast<std::int64_t>(identity.written / 10000000);
    state.changedNanoseconds = static_cast<std::int64_t>(identity.written % 10000000) * 100;
    return true;
}

template <typename State>
bool StateOf(const std::string& nativePath, State& state) {
    RegularFile named = OpenRegularFile(nativePath, 0);
    return named.handle.IsOpen() && StateOf(named.handle.Get(), state);
}

}  // namespace

bool TextModeReader::Open(const std::string& path) {
    Close();
    const std::string native = NativePath(path);
    if (native.find('\0') != std::string::npos) {
        return false;  // the system would be given only the part before the NUL
    }
    // Only a regular file is text (a folder or a device is none).
    RegularFile opened = OpenRegularFile(native, GENERIC_READ);
    if (!opened.handle.IsOpen() || !StateOf(opened.handle.Get(), opened_)) {
        return false;
    }
    // The C library's stream reads it in binary mode; the text mode is the reader's own.
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(opened.handle.Get()), _O_RDONLY | _O_BINARY);
    if (fd < 0) return false;
    opened.handle.Release();
    if ((file_ = ::_fdopen(fd, "rb")) == nullptr) {
        ::_close(fd);
        return false;
    }
    nativePath_ = native;
    return true;
}

bool TextModeReader::ReadAsOpened() const {
    if (file_ == nullptr || std::ferror(file_)) return false;
    FileState now, named;
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(file_)));
    return StateOf(handle, now) && now == opened_ && StateOf(nativePath_, named) && named == opened_;
}
