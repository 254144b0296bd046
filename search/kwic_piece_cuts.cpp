#include "search/kwic_piece_cuts.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/text_file.h"
#include "search/code_alignment.h"

namespace {

constexpr unsigned char kCarriageReturnByte = 0x0D;
constexpr unsigned char kLineFeedByte = 0x0A;

// How far before a multiple of the piece size a start of a code is looked for, and how far
// after it a delimiter: first a little way, where one mostly stands, then further.
constexpr std::uint64_t kLookBack = 4 << 10;
constexpr std::uint64_t kLookAheads[] = {8 << 10, 64 << 10};

// A code starts after a byte below 0x80 other than a CR: it is a code of its own, the second
// byte of one, or the LF of a first byte, CR and LF.
bool EndsCode(unsigned char byte) { return byte < 0x80 && byte != kCarriageReturnByte; }

}  // namespace

bool CutsAtDelimiter(CharCode delimiter) {
    return delimiter != kCarriageReturnByte && !(delimiter >= 0x80 && (delimiter & 0xFF) == kCarriageReturnByte);
}

std::optional<std::uint64_t> FirstCutIn(std::string_view bytes, std::uint64_t offset, bool startsCode,
                                        std::uint64_t from, CharCode delimiter) {
    const auto* const text = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    const std::size_t length = CodeBytes(delimiter);
    const auto first = static_cast<unsigned char>(length == 1 ? delimiter : delimiter >> 8);
    const auto second = static_cast<unsigned char>(delimiter & 0xFF);
    for (std::size_t at = static_cast<std::size_t>(from - offset); at + length <= size; ++at) {
        const void* found = std::memchr(text + at, first, size - at);
        if (found == nullptr) break;
        at = static_cast<std::size_t>(static_cast<const unsigned char*>(found) - text);
        if (at + length > size) break;
        if (length == 2 && text[at + 1] != second) continue;
        std::size_t start = at;
        while (start > 0 && !EndsCode(text[start - 1])) --start;
        if (start == 0 && !startsCode) continue;
        // From a start of a code, code by code up to the delimiter or past it.
        std::size_t code = start;
        while (code < at) {
            if (text[code] < 0x80) {
                ++code;
            } else {
                const bool crInside = code + 2 < size && text[code + 1] == kCarriageReturnByte &&
                                      text[code + 2] == kLineFeedByte;
                code += crInside ? 3 : 2;
            }
        }
        if (code == at) return offset + at + length;
    }
    return std::nullopt;
}

std::optional<std::uint64_t> KwicPieceCuts::CutAt(std::uint64_t multiple) const {
    const std::uint64_t start = multiple - std::min(multiple, kLookBack);
    for (const std::uint64_t lookAhead : kLookAheads) {
        const std::size_t wanted = static_cast<std::size_t>(multiple - start + lookAhead);
        const std::optional<std::string> bytes = ReadFilePiece(path, start, wanted);
        if (!bytes) return std::nullopt;
        const std::optional<std::uint64_t> cut = FirstCutIn(*bytes, start, start == 0, multiple, delimiter);
        if (cut) return *cut < size ? cut : std::nullopt;
        if (bytes->size() < wanted) break;
    }
    return std::nullopt;
}

std::optional<KwicPieceCuts::Piece> KwicPieceCuts::PieceAt(std::size_t piece) const {
    Piece bounds;
    if (piece > 0) {
        const std::optional<std::uint64_t> begin = CutAt(piece * pieceBytes);
        if (!begin) return std::nullopt;
        bounds.begin = *begin;
    }
    bounds.last = true;
    for (std::size_t next = piece + 1; next < Count(); ++next) {
        if (const std::optional<std::uint64_t> end = CutAt(next * pieceBytes)) {
            bounds.end = *end;
            bounds.last = false;
            break;
        }
    }
    if (!bounds.last && bounds.end <= bounds.begin) return std::nullopt;
    return bounds;
}
