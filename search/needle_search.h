#pragma once

#include <cstddef>
#include <span>
#include <string>

// Finds the first place in [begin, end) where any of needles stands, in one pass whatever
// their number (up to kMaxVectorNeedles at a time in a vector); end when there is none. An empty
// needle is found at begin.
inline constexpr std::size_t kMaxVectorNeedles = 16;
const unsigned char* FindAnyBytes(const unsigned char* begin, const unsigned char* end,
                                  std::span<const std::string> needles);
