/*
 * Opens disk files and reads what identifies them. OpenRegularFile turns folders away by their
 * attributes before opening and devices by their handle type afterwards, so a handle reaches the
 * caller only for a disk file.
 */
#include "regular_file_win32.h"

#include "system_path_win32.h"

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

}  // namespace

RegularFile OpenRegularFile(const std::string& nativePath, DWORD access, DWORD disposition) {
    RegularFile file;
    const std::wstring wide = SystemPathOf(nativePath);
    // Looked at before it is opened: opening a device may set off something of its own.
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        file.notRegular = true;
        return file;
    }
    FileHandle handle(::CreateFileW(wide.c_str(), access, kShareAll, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
    // A FileHandle that never opened calls no CloseHandle when destroyed, so the error of
    // CreateFileW remains for the caller's GetLastError().
    if (!handle.IsOpen()) return file;
    if (::GetFileType(handle.Get()) != FILE_TYPE_DISK) {
        file.notRegular = true;
        return file;
    }
    file.handle = std::move(handle);
    return file;
}

bool IdentityOf(HANDLE file, FileIdentity& identity) {
    BY_HANDLE_FILE_INFORMATION information;
    if (!::GetFileInformationByHandle(file, &information)) return false;
    identity.volume = information.dwVolumeSerialNumber;
    // Each half is widened before the shift, which 32 bits could not hold: high 1 and low 5 give
    // 0x100000005.
    identity.index = (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow;
    identity.size = (std::uint64_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow;
    identity.written = (std::uint64_t{information.ftLastWriteTime.dwHighDateTime} << 32) |
                       information.ftLastWriteTime.dwLowDateTime;
    return true;
}
