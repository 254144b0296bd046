#pragma once

#include <string_view>

// Whether a CP932 name matches a file pattern: "*" stands for any run of characters, "?" for
// exactly one character (one byte or a two-byte character); every other character stands for
// itself, byte for byte, case included.
bool MatchesWildcards(std::string_view pattern, std::string_view name);
