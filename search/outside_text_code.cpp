/*
 * Asks the shared table for the character's code and puts the geta mark for its kNone answer.
 */
#include "search/outside_text_code.h"

#include "platform/outside_codes.h"

namespace {

constexpr std::uint16_t kGetaMark = 0x81AC;  // 〓

}  // namespace

std::uint16_t OutsideTextCodeOf(char32_t character) {
    const std::uint16_t code = OutsideCodes::Get().CodeOf(character);
    return code == OutsideCodes::kNone ? kGetaMark : code;
}
