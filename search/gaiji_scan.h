#pragma once

#include <string>
#include <string_view>

#include "search/search_events.h"

// Reports every distinct two-byte character of a file that is not a standard CP932 character,
// at its first appearance (OnGaijiCode). False when the file cannot be opened: the search then
// starts and ends with no file.
bool ScanGaijiFile(const std::string& path, SearchEvents& events);
