#pragma once

#include <string>
#include <string_view>

#include "search/result_sink.h"

// Lists every distinct two-byte character of a file that is not a standard CP932 character,
// numbered in the order of first appearance ("0001/" and the character's two bytes).
// False when the file cannot be opened: nothing is written then.
bool ScanGaijiFile(const std::string& path, ResultSink& sink);
