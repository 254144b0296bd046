#include "frame/parent_directory.h"

#include "platform/native_path.h"
#include "search/mbcs.h"

std::string ParentDirectory(std::string_view path) {
    std::size_t cut = std::string_view::npos;
    bool atColon = false;
    for (std::size_t i = 0; i < path.size(); i += CharLength(path, i)) {
        if (i == 0) continue;
        if (path[i] == kPathSeparator || (kDriveLetters && path[i] == ':')) {
            cut = i;
            atColon = path[i] == ':';
        }
    }
    if (cut == std::string_view::npos) {
        const bool belowRoot = !kDriveLetters && path.size() > 1 && path.front() == kPathSeparator;
        return std::string(belowRoot ? path.substr(0, 1) : path);
    }
    // A drive's root keeps its separator, and is its own parent: there is no way up from it.
    if (kDriveLetters && !atColon && cut == 2 && path[1] == ':') return std::string(path.substr(0, cut + 1));
    std::string parent(path.substr(0, cut));
    if (atColon) parent.append(":").push_back(kPathSeparator);
    return parent;
}
