#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What the commands take of the search bar's texts.

// A command reads the key and the file field through 120-byte buffers.
inline constexpr std::size_t kBarTextLimit = 119;
// The key taken from the clipboard goes through a 20-byte buffer.
inline constexpr std::size_t kClipKeyLimit = 19;

// The text's first characters that fit in limit bytes: a two-byte character that would be
// split is left out.
std::string WholeCharsWithin(std::string_view text, std::size_t limit);
