/*
 * Reads a gaiji notation as CP932 bytes and turns it into a character, then into a text code. The
 * description is passed over first, then the fields after it are tried from left to right, each as
 * a plane-row-cell and then as a Unicode value, and the first that names a character ends the
 * search. A field that fails in any detail gives nothing, so the next one gets its turn. The scans
 * for "、" step by whole codes.
 */
#include "search/aozora_gaiji.h"

#include <cstdint>

#include "platform/unicode_cp932_table.h"
#include "search/jisx0213_table.h"
#include "search/outside_text_code.h"

namespace {

constexpr std::string_view kComma = "\x81\x41";         // 、
constexpr std::string_view kOpenQuote = "\x81\x75";     // 「
constexpr std::string_view kCloseQuote = "\x81\x76";    // 」
constexpr std::string_view kLevelHead = "\x91\xE6";     // 第
constexpr std::string_view kLevelTail = "\x90\x85\x8F\x80";  // 水準

// The decimal or hexadecimal number that is the whole of digits; nothing when there is none or
// it is larger than limit.
std::optional<std::uint32_t> NumberOf(std::string_view digits, std::uint32_t base, std::uint32_t limit) {
    // Eight digits at most keep value within 32 bits in either base (FFFFFFFF just fits), so limit
    // can wait until after the loop.
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : digits) {
        // base itself means "no digit": a character that none of the tests below takes is refused,
        // and with it the whole field.
        std::uint32_t digit = base;
        if (c >= '0' && c <= '9') digit = static_cast<std::uint32_t>(c - '0');
        if (base == 16 && c >= 'A' && c <= 'F') digit = static_cast<std::uint32_t>(c - 'A' + 10);
        if (base == 16 && c >= 'a' && c <= 'f') digit = static_cast<std::uint32_t>(c - 'a' + 10);
        if (digit >= base) return std::nullopt;
        value = value * base + digit;
    }
    if (value > limit) return std::nullopt;
    return value;
}

// "P-R-C", after "第N水準" or nothing: the character of that cell.
std::optional<std::uint32_t> CellCharacter(std::string_view field) {
    if (field.starts_with(kLevelHead)) {
        const std::size_t tail = field.find(kLevelTail);
        const char level = field.size() > kLevelHead.size() ? field[kLevelHead.size()] : '\0';
        // The tail must stand at byte 3, right after a one-byte level: of "第3水準1-84-77" the first
        // 7 bytes go and "1-84-77" is left.
        if (tail != kLevelHead.size() + 1 || (level != '3' && level != '4')) return std::nullopt;
        field.remove_prefix(tail + kLevelTail.size());
    }
    const std::size_t first = field.find('-');
    const std::size_t second = first == std::string_view::npos ? first : field.find('-', first + 1);
    // A field with one hyphen, such as "56-8", names no plane and is refused; a third hyphen would
    // fall into the cell's digits and fail there.
    if (second == std::string_view::npos) return std::nullopt;
    const auto plane = NumberOf(field.substr(0, first), 10, 2);
    const auto row = NumberOf(field.substr(first + 1, second - first - 1), 10, 94);
    const auto cell = NumberOf(field.substr(second + 1), 10, 94);
    if (!plane || !row || !cell || *plane == 0 || *row == 0 || *cell == 0) return std::nullopt;
    // Planes, rows and cells count from 1, the table from 0: 1-84-77 is 83 * 94 + 76 = 7878. The
    // checks above keep the index in range.
    const std::uint32_t unicode = kJisX0213Unicode[((*plane - 1) * 94 + *row - 1) * 94 + *cell - 1];
    if (unicode == 0) return std::nullopt;
    return unicode;
}

std::optional<std::uint32_t> UnicodeCharacter(std::string_view field) {
    if (!field.starts_with("U+") && !field.starts_with("u+")) return std::nullopt;
    const std::string_view digits = field.substr(2);
    if (digits.size() < 4) return std::nullopt;
    const auto value = NumberOf(digits, 16, 0x10FFFF);
    if (!value || *value == 0 || (*value >= 0xD800 && *value <= 0xDFFF)) return std::nullopt;
    return value;
}

// Where the field that begins at at ends: at the next "、", or at the notation's end.
std::size_t FieldEnd(std::string_view notation, std::size_t at) {
    while (at < notation.size() && !notation.substr(at).starts_with(kComma)) at += CodeLength(notation, at);
    return at;
}

// Where the description ends: at the first "、" outside its quotes 「…」 (which nest), or at
// the notation's end.
std::size_t DescriptionEnd(std::string_view notation) {
    int depth = 0;
    std::size_t at = 0;
    // Stepping by codes matters: in the bytes 83 81 41 the last two look like "、", but 81 ends the
    // code before. A quote left open hides every later "、", and the notation then has no fields.
    for (; at < notation.size(); at += CodeLength(notation, at)) {
        const std::string_view rest = notation.substr(at);
        if (rest.starts_with(kOpenQuote)) ++depth;
        if (rest.starts_with(kCloseQuote) && depth > 0) --depth;
        if (rest.starts_with(kComma) && depth == 0) break;
    }
    return at;
}

}  // namespace

std::optional<char32_t> CharacterOfGaijiNotation(std::string_view notation) {
    std::size_t at = DescriptionEnd(notation);
    // Each field, "、" before it.
    while (at < notation.size() && notation.substr(at).starts_with(kComma)) {
        const std::size_t begin = at + kComma.size();
        at = FieldEnd(notation, begin);
        const std::string_view field = notation.substr(begin, at - begin);
        std::optional<std::uint32_t> character = CellCharacter(field);
        if (!character) character = UnicodeCharacter(field);
        if (character) return static_cast<char32_t>(*character);
    }
    return std::nullopt;
}

CharCode CodeOfGaijiNotation(std::string_view notation) {
    const std::optional<char32_t> character = CharacterOfGaijiNotation(notation);
    if (!character) return 0;
    const std::uint16_t code = UnicodeCp932Table::Get().CodeOf(*character);
    return code == UnicodeCp932Table::kNone ? OutsideTextCodeOf(*character) : code;
}
