/*
 * Lists a directory's entries through the Windows search calls, or tells why it cannot be listed.
 * ListDirectory and DirectoryListingFailure both start with OpenSearch, which turns the CP932 name
 * into a native one and returns the search handle together with the first entry, already read.
 * ListDirectory then names each entry, settles its kind and hidden flag, and steps on until
 * FindNextFileW yields no more.
 */
#include "platform/directory_listing.h"

#include <memory>
#include <utility>

#include "platform/directory_entry_name.h"
#include "platform/native_path.h"
#include "system_path_win32.h"
#include "wide_text_win32.h"

namespace {

constexpr DWORD kHiddenAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

// A symbolic link or junction counts as what it points to; one that points nowhere is neither
// file nor folder.
EntryKind KindOf(const std::string& nativePath, DWORD attributes) {
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        // The search gives the attributes of the link itself, so its target is opened and asked.
        // Access 0 is enough to query attributes, and without FILE_FLAG_BACKUP_SEMANTICS a target
        // that is a directory would not open.
        const HANDLE target = ::CreateFileW(SystemPathOf(nativePath).c_str(), 0,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (target == INVALID_HANDLE_VALUE) return EntryKind::Other;
        BY_HANDLE_FILE_INFORMATION information;
        const bool known = ::GetFileInformationByHandle(target, &information);
        ::CloseHandle(target);
        if (!known) return EntryKind::Other;
        attributes = information.dwFileAttributes;
    }
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? EntryKind::Directory : EntryKind::RegularFile;
}

using SearchHandle = std::unique_ptr<void, decltype(&::FindClose)>;

struct OpenedSearch {
    SearchHandle handle{nullptr, ::FindClose};  // held only when the search opened
    WIN32_FIND_DATAW first{};
    std::string native;  // the directory's native name
    DWORD error = ERROR_SUCCESS;
    bool opened = false;  // false with error set when the directory cannot be listed
};

// Opens the search of a CP932 directory's entries.
OpenedSearch OpenSearch(const std::string& directory) {
    OpenedSearch search;
    search.native = directory.empty() ? std::string(".") : NativePath(directory);
    // The system reads a name only up to its first zero byte: "a\0b" would otherwise list the
    // directory "a".
    if (search.native.find('\0') != std::string::npos) {
        search.error = ERROR_INVALID_NAME;  // no system name holds a zero byte
        return search;
    }
    const std::wstring pattern = SystemPathOf(JoinNativePath(search.native, "*"));
    const HANDLE found = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &search.first, FindExSearchNameMatch,
                                            nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (found != INVALID_HANDLE_VALUE) {
        search.handle.reset(found);
        search.opened = true;
        return search;
    }
    // Taken before GetFileAttributesW below, which may set a last error of its own.
    search.error = ::GetLastError();
    // A drive's root has no "." and "..": empty, it has no entries at all.
    const DWORD attributes = ::GetFileAttributesW(SystemPathOf(search.native).c_str());
    if (search.error == ERROR_FILE_NOT_FOUND && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        search.opened = true;
        // An empty first name marks a search that opened without entries. No handle is held then,
        // so ListDirectory must see this mark and return before it reaches FindNextFileW.
        search.first.cFileName[0] = L'\0';
    } else if (search.error == ERROR_FILE_NOT_FOUND) {
        // "File not found" speaks of the pattern's matches; the caller asked about the directory,
        // so the error becomes that of a missing path.
        search.error = ERROR_PATH_NOT_FOUND;
    }
    return search;
}

}  // namespace

DirectoryListing ListDirectory(const std::string& directory) {
    DirectoryListing listing;
    OpenedSearch search = OpenSearch(directory);
    if (!search.opened) return listing;
    listing.opened = true;
    if (search.first.cFileName[0] == L'\0') return listing;
    // The same buffer serves the whole search: FindNextFileW overwrites it, so an entry's name and
    // attributes are used before the loop steps on.
    WIN32_FIND_DATAW& found = search.first;
    // The first entry came with the opening, so the body runs before the first step. A continue
    // still evaluates the loop's condition and so moves to the next entry.
    do {
        const std::string nativeName = Utf8Of(found.cFileName);
        if (nativeName == "." || nativeName == "..") continue;
        DirectoryEntry& listed = listing.entries.emplace_back();
        NameEntry(listed, nativeName);
        listed.kind = KindOf(JoinNativePath(search.native, nativeName), found.dwFileAttributes);
        listed.hidden = (found.dwFileAttributes & kHiddenAttributes) != 0;
    } while (::FindNextFileW(search.handle.get(), &found));
    return listing;
}

std::optional<std::string> DirectoryListingFailure(const std::string& directory) {
    const OpenedSearch search = OpenSearch(directory);
    if (search.opened) return std::nullopt;
    return SystemErrorText(search.error);
}
