/*
 * Builds a lookup table indexed by character: each one goes through AppendUtf8 and Utf8ToCp932,
 * and the bytes that come back are packed into one number. Get does this once, on its first call.
 */
#include "platform/unicode_cp932_table.h"

#include <string>

#include "platform/encoding.h"

UnicodeCp932Table::UnicodeCp932Table() {
    for (char32_t character = 0; character < codes_.size(); ++character) {
        codes_[character] = kNone;
        if (character >= 0xD800 && character < 0xE000) continue;  // surrogates are no characters
        std::string utf8;
        AppendUtf8(character, utf8);
        const std::optional<std::string> cp932 = Utf8ToCp932(utf8);
        if (!cp932 || cp932->empty() || cp932->size() > 2) continue;
        const auto first = static_cast<unsigned char>((*cp932)[0]);
        // U+3042, for example, converts to the bytes 0x82 0xA0 and is stored as 0x82A0.
        codes_[character] =
            cp932->size() == 1 ? first : static_cast<std::uint16_t>(first << 8 | static_cast<unsigned char>((*cp932)[1]));
    }
}

const UnicodeCp932Table& UnicodeCp932Table::Get() {
    static const UnicodeCp932Table table;
    return table;
}
