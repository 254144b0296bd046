/*
 * Builds POSIX paths from strings, turning CP932 into UTF-8 where the path comes from the
 * program's own text.
 */
#include "platform/native_path.h"

#include "platform/encoding.h"

const char kPathSeparator = '/';
const bool kDriveLetters = false;

std::string NativePath(std::string_view cp932Path) {
    return Cp932ToUtf8(cp932Path);
}

bool IsIncompleteDirectory(std::string_view cp932Path) {
    return cp932Path.empty();
}

std::string JoinNativePath(std::string_view nativeDirectory, std::string_view name) {
    std::string path(nativeDirectory);
    // An empty directory gets no slash, so the name stays relative instead of landing under the
    // root.
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path.append(name);
}

std::string InstalledDataFolder(std::string_view programFolder, std::string_view name) {
    const std::size_t slash = programFolder.find_last_of('/');
    // "/usr/bin" is cut to "/usr", giving "/usr/share/zanod/" plus name.
    return std::string(programFolder.substr(0, slash == std::string_view::npos ? 0 : slash)) + "/share/zanod/" +
           std::string(name);
}
