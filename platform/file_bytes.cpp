// The replacement of a whole file, the same on every platform: built on the platform's own
// steps (platform/file_replacement.h).
#include "platform/file_bytes.h"

#include "platform/file_replacement.h"

bool ReplaceFileBytes(const std::string& linkOrPath, std::string_view bytes) {
    // A file kept elsewhere behind a link is written where it is; the link stays.
    const std::string nativePath = LinkTarget(linkOrPath);
    return EnsureDirectory(FolderOf(nativePath)) && !WriteAndRename(nativePath, bytes);
}
