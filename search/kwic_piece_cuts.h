#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/char_code.h"

// Where the KWIC search may cut a file into pieces searched apart: right after a delimiter
// that stands where a code starts as the KWIC search reads the text (a byte of 0x80 or above
// takes the next byte with it, and a CR between it and an LF is left out). A record begins in
// the same state after every delimiter, so each piece is searched as the whole file would be.

// Whether a file may be cut at the delimiter: not at a CR, whose code is not seen before an LF
// and which, as a code's second byte, gives way to the LF after it.
bool CutsAtDelimiter(CharCode delimiter);

// The offsets after the first such delimiter at or after each multiple of pieceBytes of the
// file's size bytes at path, in increasing order and each less than size: where no delimiter
// stands close enough after a multiple, or the way back to a known start of a code is too long
// to take, none is given for it. Nothing when the file cannot be read.
std::vector<std::uint64_t> KwicPieceCuts(const std::string& path, std::uint64_t size, std::uint64_t pieceBytes,
                                         CharCode delimiter);

// For bytes of the file from its offset `offset` on: the offset right after the first delimiter
// in them that starts at or after `from` where a code starts, or nothing. startsCode: a code
// starts at `offset` (as one does at 0 and at every cut).
std::optional<std::uint64_t> FirstCutIn(std::string_view bytes, std::uint64_t offset, bool startsCode,
                                        std::uint64_t from, CharCode delimiter);
