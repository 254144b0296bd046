/*
 * Trims and parses setting fields; the trimmed results are views into the caller's text, which
 * must outlive them.
 */
#include "search/text_fields.h"

#include <charconv>

namespace {

constexpr std::string_view kBlanks = " \t";

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::string_view TrimBlanksAndTrailingLineFeeds(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    text.remove_prefix(first);
    // The first trim stops at a line feed, so text of blanks and line feeds alone ends up empty
    // here.
    const std::size_t last = text.find_last_not_of(" \t\n");
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::optional<int> ParseDecimalInt(std::string_view text) {
    text = TrimBlanks(text);
    // from_chars takes a minus sign but no plus sign.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" fails because parsing ends before the text does, 2147483648 because it overflows a
    // 32-bit int.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}
