#pragma once

#include <optional>
#include <string>
#include <vector>

// What a directory holds, as the engines and the frame see it: CP932 names.

enum class EntryKind { RegularFile, Directory, Other };

struct DirectoryEntry {
    // CP932, no directory part. A name with no CP932 form has the escapes of the bytes that
    // could not be converted ("\xFF\xFE.db"), so that a message can still name it.
    std::string name;
    bool hasCp932Name = true;
    EntryKind kind = EntryKind::Other;  // a symbolic link counts as what it points to
    // Hidden from the user's listings: on POSIX a name that starts with ".", on Windows a file
    // with the hidden or the system attribute.
    bool hidden = false;
};

struct DirectoryListing {
    bool opened = false;
    std::vector<DirectoryEntry> entries;  // "." and ".." left out, in the order the system gives
};

// directory is CP932; an empty text is the current directory.
DirectoryListing ListDirectory(const std::string& directory);

// Why ListDirectory cannot open the directory, in the system's words ("No such file or
// directory"); nothing when it can.
std::optional<std::string> DirectoryListingFailure(const std::string& directory);
