#include "platform/directory_listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

#include "platform/encoding.h"
#include "platform/native_path.h"

namespace {

EntryKind KindOf(const std::string& nativePath) {
    struct stat status;
    if (stat(nativePath.c_str(), &status) != 0) return EntryKind::Other;  // a dangling link too
    if (S_ISREG(status.st_mode)) return EntryKind::RegularFile;
    if (S_ISDIR(status.st_mode)) return EntryKind::Directory;
    return EntryKind::Other;
}

}  // namespace

DirectoryListing ListDirectory(const std::string& directory) {
    DirectoryListing listing;
    std::string native = directory.empty() ? std::string(".") : NativePath(directory);
    if (native.find('\0') != std::string::npos) return listing;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(native.c_str()), closedir);
    if (!dir) return listing;
    listing.opened = true;
    if (native.back() != '/') native.push_back('/');
    while (const dirent* entry = readdir(dir.get())) {
        const std::string nativeName = entry->d_name;
        if (nativeName == "." || nativeName == "..") continue;
        DirectoryEntry& listed = listing.entries.emplace_back();
        if (auto converted = Utf8ToCp932(nativeName)) {
            listed.name = std::move(*converted);
        } else {
            listed.name = Utf8ToCp932WithGeta(nativeName);
            listed.hasCp932Name = false;
        }
        listed.kind = KindOf(native + nativeName);
    }
    return listing;
}
