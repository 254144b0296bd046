#include "platform/directory_listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

#include "platform/encoding.h"
#include "platform/native_path.h"

namespace {

constexpr char kUnconvertibleMark[] = "\x81\xac";  // 〓

// The bytes of the UTF-8 sequence at offset, or 1 for a byte that starts none.
std::size_t Utf8SequenceLength(const std::string& text, std::size_t offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4 : 1;
    for (std::size_t k = 1; k < length; ++k) {
        if (offset + k >= text.size() || (static_cast<unsigned char>(text[offset + k]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

// The CP932 form of a native name, with the mark for every character that has none.
std::string MarkedCp932Name(const std::string& native) {
    std::string name;
    for (std::size_t i = 0; i < native.size();) {
        const std::size_t length = Utf8SequenceLength(native, i);
        const auto converted = Utf8ToCp932(std::string_view(native).substr(i, length));
        name.append(converted ? *converted : kUnconvertibleMark);
        i += length;
    }
    return name;
}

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
            listed.name = MarkedCp932Name(nativeName);
            listed.hasCp932Name = false;
        }
        listed.kind = KindOf(native + nativeName);
    }
    return listing;
}
