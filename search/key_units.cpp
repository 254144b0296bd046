/*
 * Cuts a key into two-byte units and character references in one pass, with a small state machine
 * that reports units and errors through callbacks as it meets them.
 */
#include "search/key_units.h"

namespace {

enum class CutState { Start, ReferenceOpened, InsideReference };

}  // namespace

void CutKeyUnits(std::string_view key, const std::function<void(KeyUnit)>& onUnit,
                 const std::function<void(char)>& onError) {
    CutState state = CutState::Start;
    std::size_t referenceStart = 0;
    std::size_t pos = 0;
    while (pos < key.size()) {
        const unsigned char byte = static_cast<unsigned char>(key[pos]);
        const bool high = byte >= 0x80;
        if (state == CutState::Start) {
            if (byte == '&') {
                referenceStart = pos;
                state = CutState::ReferenceOpened;
                ++pos;
            } else if (byte == ';') {
                onError(key[pos]);
                ++pos;
            } else {
                // The second byte is taken whatever it is, so "a&b;" gives the units "a&" and "b;"
                // and opens no reference.
                const std::size_t length = pos + 1 < key.size() ? 2 : 1;
                onUnit({pos, length});
                pos += 2;
            }
            continue;
        }
        // A reference needs at least one byte between its ends: "&;" is an error.
        const bool closes = byte == ';' && state == CutState::InsideReference;
        const bool addsToReference = !high && byte != '&' && byte != ';';
        if (closes) {
            onUnit({referenceStart, pos + 1 - referenceStart});
            state = CutState::Start;
            ++pos;
        } else if (addsToReference) {
            state = CutState::InsideReference;
            ++pos;
        } else {
            // The reference begun so far is dropped; a ";" is skipped, any other byte is read
            // again as the start of a unit.
            onError(key[pos]);
            // In "&a&b;" the second "&" is reported, then read again, and opens the reference that
            // becomes the unit at offset 2 with length 3.
            state = CutState::Start;
            if (byte == ';') ++pos;
        }
    }
}
