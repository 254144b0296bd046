// The replacement of a whole file, the same on every platform: built on the platform's own
// steps (platform/file_replacement.h).
#include "platform/file_bytes.h"

#include "platform/file_replacement.h"

std::optional<std::string> ReplaceFileBytes(const std::string& linkOrPath, std::string_view bytes) {
    // A file kept elsewhere behind a link is written where it is; the link stays.
    const std::string nativePath = LinkTarget(linkOrPath);
    if (std::optional<std::string> refused = ReplacementRefused(nativePath)) return refused;
    if (!EnsureDirectory(FolderOf(nativePath))) return std::string("its folder cannot be made");
    return WriteAndRename(nativePath, bytes);
}
