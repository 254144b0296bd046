/*
 * Spells a CP932 string in UTF-8 in each way its characters allow. Utf8FormsOf cuts the string
 * into codes, asks CodeCharacters for the characters of each, and multiplies the forms built so
 * far by them. CodeCharacters turns the Unicode table round once, on first use, and is shared from
 * then on; OutsideCodes is asked anew at each call, because its codes are given out as characters
 * are met.
 */
#include "search/utf8_forms.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/encoding.h"
#include "platform/outside_codes.h"
#include "platform/unicode_cp932_table.h"

namespace {

constexpr std::uint16_t kGetaMark = 0x81AC;  // 〓

bool IsFirstByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// Every character of 0x80 or above that has a CP932 code, by code.
class CodeCharacters {
public:
    CodeCharacters() {
        const UnicodeCp932Table& table = UnicodeCp932Table::Get();
        for (char32_t character = 0x80; character <= 0xFFFF; ++character) {
            const std::uint16_t code = table.CodeOf(character);
            if (code != UnicodeCp932Table::kNone) byCode_.emplace_back(code, character);
        }
        // Sorting puts the characters of one code side by side, which the binary search in Of
        // needs.
        std::sort(byCode_.begin(), byCode_.end());
    }
    static const CodeCharacters& Get() {
        static const CodeCharacters characters;
        return characters;
    }
    std::vector<char32_t> Of(std::uint16_t code) const {
        std::vector<char32_t> characters;
        if (code < 0x80) characters.push_back(code);
        // Character 0 sorts before every entry of the same code, so the search lands on the first
        // of them.
        const auto first = std::lower_bound(byCode_.begin(), byCode_.end(), std::pair<std::uint16_t, char32_t>(code, 0));
        for (auto at = first; at != byCode_.end() && at->first == code; ++at) characters.push_back(at->second);
        const char32_t outside = OutsideCodes::Get().CharacterOf(static_cast<unsigned char>(code >> 8),
                                                                  static_cast<unsigned char>(code));
        if (code > 0xFF && outside != 0) characters.push_back(outside);
        return characters;
    }
    // True for a two-byte code under one of the lead bytes below that stands for no character so
    // far.
    bool IsOutsideCode(std::uint16_t code) const {
        return code > 0xFF && OutsideCodes::Get().CharacterOf(static_cast<unsigned char>(code >> 8),
                                                              static_cast<unsigned char>(code)) == 0 &&
               IsOutsideLead(static_cast<unsigned char>(code >> 8));
    }

private:
    static bool IsOutsideLead(unsigned char first) {
        return first == 0x85 || first == 0x86 || first == 0xEB || first == 0xEC || first == 0xEF;
    }
    std::vector<std::pair<std::uint16_t, char32_t>> byCode_;
};

}  // namespace

std::optional<std::vector<std::string>> Utf8FormsOf(std::string_view cp932, std::size_t most) {
    const CodeCharacters& characters = CodeCharacters::Get();
    // Starts from one empty form, since there must be something to lengthen; an empty string
    // therefore gives one empty form, not none.
    std::vector<std::string> forms{std::string()};
    for (std::size_t at = 0; at < cp932.size();) {
        const auto first = static_cast<unsigned char>(cp932[at]);
        std::uint16_t code = first;
        if (IsFirstByte(first)) {
            if (at + 1 == cp932.size()) return std::nullopt;
            code = static_cast<std::uint16_t>(first << 8 | static_cast<unsigned char>(cp932[at + 1]));
            at += 2;
        } else if (first >= 0x80) {
            return std::nullopt;
        } else {
            ++at;
        }
        if (code == kGetaMark || characters.IsOutsideCode(code)) return std::nullopt;
        const std::vector<char32_t> of = characters.Of(code);
        // Checked before the longer list is built, so that it never holds more than most. Two
        // codes of two characters each give 1, 2, then 4 forms: allowed when most is 4, refused
        // when it is 3. A code that no character has makes the product 0, and the result is then
        // an empty list, which is not the same as nullopt.
        if (forms.size() * of.size() > most) return std::nullopt;
        std::vector<std::string> longer;
        longer.reserve(forms.size() * of.size());
        for (const std::string& form : forms) {
            for (const char32_t character : of) {
                longer.push_back(form);
                AppendUtf8(character, longer.back());
            }
        }
        forms = std::move(longer);
    }
    return forms;
}
