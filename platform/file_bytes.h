#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole files as bytes. Paths are native (UTF-8).

// The bytes of a regular file. Empty optional when it is missing, is no regular file, or
// cannot be read to its end.
std::optional<std::string> ReadFileBytes(const std::string& nativePath);

// Writes bytes to a temporary file beside nativePath, flushes it to the disk and renames it
// over nativePath, so that the old file stays whole until the new one is complete. An existing
// file's permission bits are kept; a new file gets 0666 less the umask. When the folder itself
// is missing it is made (one level only, mode 0700, as for ~/.config on a fresh account).
// A path that is a symbolic link is written at the file the link points to.
// False when anything failed; the temporary file is then removed.
bool ReplaceFileBytes(const std::string& nativePath, std::string_view bytes);
