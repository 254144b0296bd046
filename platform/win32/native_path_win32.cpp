#include "platform/native_path.h"

#include "platform/encoding.h"

const char kPathSeparator = '\\';
const bool kDriveLetters = true;

std::string NativePath(std::string_view cp932Path) {
    return Cp932ToUtf8(cp932Path);
}

// Shorter than a drive's root ("c:\"): empty, or a bare drive letter with its colon.
bool IsIncompleteDirectory(std::string_view cp932Path) {
    return cp932Path.size() < 3;
}

// A native path is UTF-8, in which a "\" is always the separator itself.
std::string JoinNativePath(std::string_view nativeDirectory, std::string_view name) {
    std::string path(nativeDirectory);
    if (!path.empty() && path.back() != '\\' && path.back() != '/' && path.back() != ':') path.push_back('\\');
    return path.append(name);
}

std::string InstalledDataFolder(std::string_view programFolder, std::string_view name) {
    // A drive's root ("c:\\") is the one folder that ends with its separator; a last byte 0x5C
    // may be the second byte of a CP932 character.
    std::string folder(programFolder);
    const bool driveRoot = folder.size() == 3 && folder[1] == ':';
    if (!driveRoot) folder.push_back('\\');
    return folder.append(name);
}
