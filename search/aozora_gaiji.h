#pragma once

#include <optional>
#include <string_view>

#include "search/char_code.h"

// The character that an Aozora Bunko gaiji notation names. notation is what stands between
// "※［＃" and the "］" that closes it, as in "「てへん＋劣」、第3水準1-84-77" or
// "「木＋吶のつくり」、U+6798、56-8": after the description (the 「…」, or the first field when
// there is none), the first field of those parted by "、" that is a JIS X 0213 plane-row-cell
// ("1-84-77", after "第3水準" or "第4水準" or nothing) or a Unicode value ("U+6798"). Nothing
// when no field names a character.
std::optional<char32_t> CharacterOfGaijiNotation(std::string_view notation);

// The code that the text has for the character notation names: its CP932 code, or for a
// character that CP932 lacks its code of OutsideCodes, given now (OutsideTextCodeOf: "〓" once
// they are all given); 0 when the notation names none. Allocates nothing.
CharCode CodeOfGaijiNotation(std::string_view notation);
