#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the lines of a profile are told apart. Everything works on bytes, so a stray byte that is
// not CP932 (or a NUL, or 0x1A) is just another byte of its line.

// Splits text after each LF. Every line keeps its own end ("\r\n" or "\n"); the last line may
// have none. Joining the lines gives the text back byte for byte.
std::vector<std::string> SplitLines(std::string_view text);

// The line without its line end, and the line end alone ("\r\n", "\n" or "").
std::string_view LineBody(std::string_view line);
std::string_view LineEnd(std::string_view line);

// The name of a section header "[name]": blanks around the line and around the name do not
// count, nor does anything after the last ']'. Empty optional when the line is no header.
std::optional<std::string_view> SectionName(std::string_view body);

// A line "key=value": the key without the blanks around it, and where its value starts (right
// after the first '='; the value runs to the line end, blanks and all).
struct KeyLine {
    std::string_view key;
    std::size_t valueStart;
};
std::optional<KeyLine> ParseKeyLine(std::string_view body);

// Equality of section or key names ignoring ASCII case. The second byte of a CP932 double-byte
// character is compared exactly, so that ア (83 41) and ヂ (83 61) stay two names.
bool SameName(std::string_view a, std::string_view b);
