#pragma once

#include <optional>
#include <string_view>

// Small rules for reading the fields of settings, profiles and dialogs. They look only at
// blanks, line feeds, signs and digits, bytes that are never the second byte of a CP932
// character, so they work on bytes; the ASCII letter fold leaves the second byte of a
// two-byte character to its caller.

// Without the spaces and tabs at either end.
std::string_view TrimBlanks(std::string_view text);

// Without the spaces and tabs at the start and the spaces, tabs and line feeds at the end:
// the names of a file field.
std::string_view TrimBlanksAndTrailingLineFeeds(std::string_view text);

// 'A' to 'Z' as 'a' to 'z'; every other byte as it is.
inline constexpr unsigned char FoldAsciiLetter(unsigned char byte) {
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

// A decimal integer: blanks and tabs, an optional sign, decimal digits, blanks and tabs, and
// nothing else. Empty for any other text and for a number that does not fit an int.
std::optional<int> ParseDecimalInt(std::string_view text);
