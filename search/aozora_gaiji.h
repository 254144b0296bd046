#pragma once

#include <optional>
#include <string>
#include <string_view>

// The CP932 form (one character, one or two bytes) of the character that an Aozora Bunko gaiji
// notation names. notation is what stands between "※［＃" and the "］" that closes it, as in
// "「てへん＋劣」、第3水準1-84-77" or "「木＋吶のつくり」、U+6798、56-8": after the description (the
// 「…」, or the first field when there is none), the first field of those parted by "、" that
// is a JIS X 0213 plane-row-cell ("1-84-77", after "第3水準" or "第4水準" or nothing) or a
// Unicode value ("U+6798"). Nothing when no field names a character, or CP932 has none for it.
std::optional<std::string> Cp932OfGaijiNotation(std::string_view notation);
