/*
 * Splits an INI text into lines and finds the parts of one line: its end, its body, a section
 * name, or a key and where its value starts. The split lines joined again give the same bytes, and
 * the views returned point into the line passed in.
 */
#include "frame/profile_lines.h"

#include "platform/cp932_bytes.h"
#include "search/text_fields.h"

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t lineFeed = text.find('\n');
        // Text after the last LF becomes a line without an end: "a\nb" gives "a\n" and "b".
        const std::size_t length = lineFeed == std::string_view::npos ? text.size() : lineFeed + 1;
        lines.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return lines;
}

std::string_view LineEnd(std::string_view line) {
    // Tested before the lone LF, which would match too and leave the CR in the body.
    if (line.ends_with("\r\n")) return line.substr(line.size() - 2);
    if (line.ends_with('\n')) return line.substr(line.size() - 1);
    return {};
}

std::string_view LineBody(std::string_view line) {
    return line.substr(0, line.size() - LineEnd(line).size());
}

std::optional<std::string_view> SectionName(std::string_view body) {
    const std::string_view trimmed = TrimBlanks(body);
    if (!trimmed.starts_with('[')) return std::nullopt;
    // The last bracket closes the name, so "[a]b] c" names "a]b".
    const std::size_t close = trimmed.rfind(']');
    if (close == std::string_view::npos) return std::nullopt;
    return TrimBlanks(trimmed.substr(1, close - 1));
}

std::optional<KeyLine> ParseKeyLine(std::string_view body) {
    const std::size_t equals = body.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view key = TrimBlanks(body.substr(0, equals));
    if (key.empty()) return std::nullopt;
    // Counted in the untrimmed body, where SetString replaces: "  Key1=x" gives 7.
    return KeyLine{key, equals + 1};
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        // A trail byte can equal an ASCII letter; folded, 83 41 and 83 61 would match.
        if (IsCp932LeadByte(x) && i + 1 < a.size()) {
            if (x != y || a[i + 1] != b[i + 1]) return false;
            ++i;
        } else if (FoldAsciiLetter(x) != FoldAsciiLetter(y)) {
            return false;
        }
    }
    return true;
}
