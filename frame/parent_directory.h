#pragma once

#include <string>
#include <string_view>

// The directory a path lies in: the path cut before its last separator. The first byte is
// never taken for a separator, so a root stays itself. Where drives are letters, a path whose
// last separator is the drive's colon becomes that drive's root ("c:" gives "c:\"); on POSIX
// a directory right below the root gives the root "/". A path without a separator is its own
// parent.
std::string ParentDirectory(std::string_view path);
