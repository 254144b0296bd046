#pragma once

#include <cstddef>
#include <span>

#include "search/char_code.h"

// Finds the first code in [begin, end) that is one of codes (at most kMaxCodes of them); end
// when there is none. A whole vector of codes is tested at a time where the processor can.
inline constexpr std::size_t kMaxSearchedCodes = 4;
const CharCode* FindAnyCode(const CharCode* begin, const CharCode* end, std::span<const CharCode> codes);
