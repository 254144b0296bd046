/*
 * Compiles a form's bytes into the codes before and after its gap mark, and turns such codes back
 * into the bytes a raw text must hold to match.
 */
#include "search/key_pattern.h"

void CompileKeyPattern(std::string_view form, KeyPattern& pattern) {
    pattern.head.clear();
    pattern.tail.clear();
    pattern.hasGap = false;
    CodeSequence* target = &pattern.head;
    for (std::size_t i = 0; i < form.size();) {
        const unsigned char byte = static_cast<unsigned char>(form[i]);
        CharCode code = byte;
        if (StartsTwoByteCode(byte)) {
            code = static_cast<CharCode>(byte << 8);
            if (i + 1 < form.size()) {
                code |= static_cast<unsigned char>(form[i + 1]);
            } else {
                // The flag goes to the sequence that receives this code below; as the form ends
                // here, the code stays that sequence's last.
                target->lastIsLeadByteOnly = true;
            }
            i += 2;
        } else {
            ++i;
        }
        if (code == kGapMarkCode) {
            if (!pattern.hasGap) {
                pattern.hasGap = true;
                target = &pattern.tail;
            }
            continue;
        }
        target->codes.push_back(code);
    }
}

std::string KeyPattern::RequiredBytes() const {
    const CodeSequence& sequence = head.empty() && hasGap ? tail : head;
    std::string bytes;
    for (std::size_t k = 0; k < sequence.size(); ++k) {
        const CharCode code = sequence.codes[k];
        if (code < 0x80) {
            bytes.push_back(static_cast<char>(code));
            continue;
        }
        bytes.push_back(static_cast<char>(code >> 8));
        // The low byte of a lone lead byte's code is only filler: 0x8100 gives back 81, not 81 00.
        if (!(sequence.lastIsLeadByteOnly && k + 1 == sequence.size())) bytes.push_back(static_cast<char>(code & 0xFF));
    }
    return bytes;
}
