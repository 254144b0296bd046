#include "platform/text_file.h"

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>

#include "platform/native_path.h"
#include "regular_file_win32.h"

namespace {

// Windows tells no time of a change of status apart from the file's last writing.
FileStamp StampOf(const FileIdentity& identity, std::uint64_t links) {
    // From 100-nanosecond ticks since 1601 to nanoseconds since 1970.
    constexpr std::int64_t kTicksFrom1601To1970 = 116444736000000000;
    const std::int64_t written = (static_cast<std::int64_t>(identity.written) - kTicksFrom1601To1970) * 100;
    FileStamp stamp;
    stamp.device = identity.volume;
    stamp.inode = identity.index;
    stamp.links = links;
    stamp.size = identity.size;
    stamp.textChanged = written;
    stamp.statusChanged = written;
    return stamp;
}

std::optional<FileStamp> StampOfHandle(HANDLE file) {
    FileIdentity identity;
    BY_HANDLE_FILE_INFORMATION information;
    if (!IdentityOf(file, identity) || !::GetFileInformationByHandle(file, &information)) return std::nullopt;
    return StampOf(identity, information.nNumberOfLinks);
}

HANDLE HandleOf(int fd) {
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

}  // namespace

std::optional<FileStamp> StampOfFile(const std::string& path) {
    const std::string native = NativePath(path);
    if (native.find('\0') != std::string::npos) return std::nullopt;
    const RegularFile named = OpenRegularFile(native, 0);
    if (!named.handle.IsOpen()) return std::nullopt;
    return StampOfHandle(named.handle.Get());
}

std::optional<std::string> ReadFilePiece(const std::string& path, std::uint64_t offset, std::size_t size) {
    const std::string native = NativePath(path);
    if (native.find('\0') != std::string::npos) return std::nullopt;
    const RegularFile opened = OpenRegularFile(native, GENERIC_READ);
    if (!opened.handle.IsOpen()) return std::nullopt;
    LARGE_INTEGER at;
    at.QuadPart = static_cast<LONGLONG>(offset);
    if (!::SetFilePointerEx(opened.handle.Get(), at, nullptr, FILE_BEGIN)) return std::nullopt;
    std::string bytes(size, '\0');
    std::size_t got = 0;
    while (got < size) {
        DWORD read = 0;
        const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(size - got, 1u << 30));
        if (!::ReadFile(opened.handle.Get(), bytes.data() + got, asked, &read, nullptr)) return std::nullopt;
        if (read == 0) break;
        got += read;
    }
    bytes.resize(got);
    return bytes;
}

bool TextModeReader::Open(const std::string& path) {
    Close();
    const std::string native = NativePath(path);
    if (native.find('\0') != std::string::npos) {
        return false;  // the system would be given only the part before the NUL
    }
    // Only a regular file is text (a folder or a device is none).
    RegularFile opened = OpenRegularFile(native, GENERIC_READ);
    if (!opened.handle.IsOpen()) return false;
    const std::optional<FileStamp> stamp = StampOfHandle(opened.handle.Get());
    if (!stamp) return false;
    // A descriptor of the C library, read in binary mode: the text mode is the reader's own.
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(opened.handle.Get()), _O_RDONLY | _O_BINARY);
    if (fd < 0) return false;
    opened.handle.Release();
    fd_ = fd;
    opened_ = *stamp;
    return true;
}

// Windows neither removes a file that is open nor renames another over it: what may change is
// the text.
bool TextModeReader::ReadAsOpened() const {
    if (fd_ < 0 || failed_) return false;
    const std::optional<FileStamp> now = StampOfHandle(HandleOf(fd_));
    return now && now->SameTextAs(opened_);
}

// A read that comes short just at the size the file had when it was opened has met its end:
// the read that would say so is saved.
std::size_t TextModeReader::ReadMore(unsigned char* into, std::size_t size) {
    DWORD got = 0;
    const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    const bool read = ::ReadFile(HandleOf(fd_), into, asked, &got, nullptr);
    if (!read || got == 0) {
        failed_ = !read;
        ended_ = true;
        return 0;
    }
    bytesRead_ += got;
    if (got < asked && bytesRead_ == opened_.size) ended_ = true;
    return got;
}

bool TextModeReader::SeekTo(std::uint64_t offset) {
    return ::_lseeki64(fd_, static_cast<__int64>(offset), SEEK_SET) == static_cast<__int64>(offset);
}

void TextModeReader::CloseDescriptor() { ::_close(fd_); }
