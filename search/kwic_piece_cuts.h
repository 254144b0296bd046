#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "search/char_code.h"

// Where the KWIC search may cut a file into pieces searched apart: right after a delimiter
// that stands where a code starts as the KWIC search reads the text (a byte of 0x80 or above
// takes the next byte with it, and a CR between it and an LF is left out). A record begins in
// the same state after every delimiter, so each piece is searched as the whole file would be.

// Whether a file may be cut at the delimiter: not at a CR, whose code is not seen before an LF
// and which, as a code's second byte, gives way to the LF after it.
bool CutsAtDelimiter(CharCode delimiter);

// A file of size bytes at path cut at the delimiter near every multiple of pieceBytes: the cut
// of a multiple is the offset right after the first such delimiter that starts at or after it,
// less than size; none where no delimiter stands close enough after it, or the way back to a
// known start of a code is too long to take. Each cut is found from the file's bytes around
// its multiple alone, and none lies before the cut of a smaller multiple.
struct KwicPieceCuts {
    std::string path;
    std::uint64_t size = 0;
    std::uint64_t pieceBytes = 0;
    CharCode delimiter = 0;

    // The pieces: one for each multiple below size, 0 included.
    std::size_t Count() const { return static_cast<std::size_t>((size + pieceBytes - 1) / pieceBytes); }
    std::optional<std::uint64_t> CutAt(std::uint64_t multiple) const;

    // Piece i runs from the cut of its multiple (0 for the first) to the next cut after it;
    // `last`, to the file's end. Nothing for an empty piece: one whose multiple has no cut, or
    // the same as the next one's. A file that cannot be read has no cuts.
    struct Piece {
        std::uint64_t begin = 0, end = 0;
        bool last = false;
    };
    std::optional<Piece> PieceAt(std::size_t piece) const;
};

// For bytes of the file from its offset `offset` on: the offset right after the first delimiter
// in them that starts at or after `from` where a code starts, or nothing. startsCode: a code
// starts at `offset` (as one does at 0 and at every cut).
std::optional<std::uint64_t> FirstCutIn(std::string_view bytes, std::uint64_t offset, bool startsCode,
                                        std::uint64_t from, CharCode delimiter);
