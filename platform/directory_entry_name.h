#pragma once

#include <string_view>

#include "platform/directory_listing.h"

// For the platforms' listings: gives an entry the CP932 form of its native (UTF-8) name, or,
// when it has none of its own, the name with the escapes of what does not convert.
void NameEntry(DirectoryEntry& entry, std::string_view nativeName);
