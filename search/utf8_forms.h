#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The UTF-8 byte strings whose characters ConvertingDecoder turns into the CP932 characters of
// cp932: each combination of the characters that convert to each of them (a few CP932 codes
// are the code of two characters of Unicode, a character below 0x80 is itself), so that every
// place of a UTF-8 file whose text holds cp932 holds one of them. The codes of characters that
// CP932 lacks stand for the character given them.
//
// None where the file's bytes cannot tell: more than `most` combinations; "〓" (which every
// character met past the last code of OutsideCodes reads as); a code of OutsideCodes given to
// no character yet (a character met later may take it); a byte of 0x80 or more that is a CP932
// character of its own (a half-width katakana, which the engines read with the byte after it
// as one code); a first byte with no second.
std::optional<std::vector<std::string>> Utf8FormsOf(std::string_view cp932, std::size_t most);
