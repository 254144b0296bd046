#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Whole files as bytes. Paths are native (UTF-8). Only a regular file is ever read or
// replaced: a FIFO, a device or a folder is left alone (and a FIFO is opened without blocking,
// so it cannot hold the program up).

struct FileRead {
    // The file's bytes; empty optional when there are none to have.
    std::optional<std::string> bytes;
    // Why a file that is there could not be read ("it is not a regular file", or what the system
    // said). Empty when the file was read, and when it is simply missing.
    std::string problem;
};
FileRead ReadFileBytes(const std::string& nativePath);

// Writes bytes to a temporary file beside nativePath, flushes it to the disk and renames it
// over nativePath, so that the old file stays whole until the new one is complete. An existing
// file's permission bits are kept; a new file gets 0666 less the umask. When the folder itself
// is missing it is made (one level only, mode 0700, as for ~/.config on a fresh account).
// A path that is a symbolic link is written at the file the link points to. Nothing but a
// regular file is replaced, nor a file this user may not write: a FIFO, a device, a folder or
// a read-only file stays as it is. Gives the reason when nothing was written (the temporary
// file is then removed), an empty optional when it was.
std::optional<std::string> ReplaceFileBytes(const std::string& nativePath, std::string_view bytes);

// Replaces the regular file at nativePath, as ReplaceFileBytes does, with what update makes of
// its present bytes (empty for a file not there yet, which is made). From the reading to the
// rename the file is held under an exclusive advisory lock (flock), so that programs updating it
// at the same moment take turns and each one's update sees what the one before it wrote.
// Nothing is written to anything but a regular file, nor to a file this user may not both read
// and write. Gives the reason when nothing was written, an empty optional when it was.
using BytesUpdate = std::function<std::string(std::string_view present)>;
std::optional<std::string> UpdateFileBytes(const std::string& nativePath, const BytesUpdate& update);
