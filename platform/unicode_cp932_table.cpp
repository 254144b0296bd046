#include "platform/unicode_cp932_table.h"

#include <string>

#include "platform/encoding.h"

namespace {

std::string Utf8Of(char32_t character) {
    std::string utf8;
    if (character < 0x80) {
        utf8 += static_cast<char>(character);
    } else if (character < 0x800) {
        utf8 += static_cast<char>(0xC0 | character >> 6);
        utf8 += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        utf8 += static_cast<char>(0xE0 | character >> 12);
        utf8 += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (character & 0x3F));
    }
    return utf8;
}

}  // namespace

UnicodeCp932Table::UnicodeCp932Table() {
    for (char32_t character = 0; character < codes_.size(); ++character) {
        codes_[character] = kNone;
        if (character >= 0xD800 && character < 0xE000) continue;  // surrogates are no characters
        const std::optional<std::string> cp932 = Utf8ToCp932(Utf8Of(character));
        if (!cp932 || cp932->empty() || cp932->size() > 2) continue;
        const auto first = static_cast<unsigned char>((*cp932)[0]);
        codes_[character] =
            cp932->size() == 1 ? first : static_cast<std::uint16_t>(first << 8 | static_cast<unsigned char>((*cp932)[1]));
    }
}

const UnicodeCp932Table& UnicodeCp932Table::Get() {
    static const UnicodeCp932Table table;
    return table;
}
