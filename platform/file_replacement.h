#pragma once

#include <optional>
#include <string>
#include <string_view>

// The steps of replacing a file that each platform takes with its own calls (platform/<os>/);
// ReplaceFileBytes of platform/file_bytes.h is built on them alike on every platform
// (platform/file_bytes.cpp).

// The folder a native path lies in; "." for a bare file name.
std::string FolderOf(const std::string& nativePath);

// True when the folder is there or could be made (one level only).
bool EnsureDirectory(const std::string& directory);

// Why the file at nativePath is not to be replaced: it is there but no regular file (a FIFO, a
// device, a folder), or this user may not write it. None when it may be, or is not there.
std::optional<std::string> ReplacementRefused(const std::string& nativePath);

// The file a path that is a symbolic link points to; any other path itself.
std::string LinkTarget(const std::string& nativePath);

// Writes the bytes to a new file beside nativePath and renames it over nativePath. The reason
// when that failed; the new file is then gone again.
std::optional<std::string> WriteAndRename(const std::string& nativePath, std::string_view bytes);
