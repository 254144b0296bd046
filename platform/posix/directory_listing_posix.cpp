#include "platform/directory_listing.h"

#include <dirent.h>
#include <errno.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <utility>

#include "platform/directory_entry_name.h"
#include "platform/native_path.h"

namespace {

// The kind the directory tells, else the one a look at the entry tells (a link is followed).
EntryKind KindOf(const dirent& entry, const std::string& nativePath) {
    if (entry.d_type == DT_REG) return EntryKind::RegularFile;
    if (entry.d_type == DT_DIR) return EntryKind::Directory;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return EntryKind::Other;
    struct stat status;
    if (stat(nativePath.c_str(), &status) != 0) return EntryKind::Other;  // a dangling link too
    if (S_ISREG(status.st_mode)) return EntryKind::RegularFile;
    if (S_ISDIR(status.st_mode)) return EntryKind::Directory;
    return EntryKind::Other;
}

using DirectoryHandle = std::unique_ptr<DIR, int (*)(DIR*)>;

// Opens a CP932 directory and gives its native name; errno says why when it cannot.
DirectoryHandle OpenDirectory(const std::string& directory, std::string& native) {
    native = directory.empty() ? std::string(".") : NativePath(directory);
    if (native.find('\0') != std::string::npos) {
        errno = EINVAL;  // no system name holds a zero byte
        return DirectoryHandle(nullptr, closedir);
    }
    return DirectoryHandle(opendir(native.c_str()), closedir);
}

}  // namespace

DirectoryListing ListDirectory(const std::string& directory) {
    DirectoryListing listing;
    std::string native;
    const DirectoryHandle dir = OpenDirectory(directory, native);
    if (!dir) return listing;
    listing.opened = true;
    if (native.back() != '/') native.push_back('/');
    while (const dirent* entry = readdir(dir.get())) {
        const std::string nativeName = entry->d_name;
        if (nativeName == "." || nativeName == "..") continue;
        DirectoryEntry& listed = listing.entries.emplace_back();
        NameEntry(listed, nativeName);
        listed.kind = KindOf(*entry, native + nativeName);
        listed.hidden = nativeName.starts_with('.');
    }
    return listing;
}

std::optional<std::string> DirectoryListingFailure(const std::string& directory) {
    std::string native;
    if (OpenDirectory(directory, native)) return std::nullopt;
    return std::strerror(errno);
}
