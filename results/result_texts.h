#pragma once

#include <string_view>

// The pieces of the result lines the printers write, as the CP932 bytes they are written as.
// The source stays ASCII so that no compiler's execution character set can change a byte.

namespace texts {

inline constexpr std::string_view kKeyHeader = "\x8c\x9f\x8d\xf5\x83L\x81[\x81" "F";  // 検索キー：
inline constexpr std::string_view kResultHeader = "\x8c\x9f\x8d\xf5\x8c\x8b\x89\xca\x81" "F\x0d\x0a";  // 検索結果：\r\n
inline constexpr std::string_view kOpenBracket = "\x81m";  // ［
inline constexpr std::string_view kCloseBracket = "\x81n";  // ］
inline constexpr std::string_view kIdeographicSpace = "\x81@";  // 　
inline constexpr std::string_view kGrepFileOpen = "[File# ";
inline constexpr std::string_view kGrepFileClose = "]";
inline constexpr std::string_view kGrepLineOpen = "[Line#";
inline constexpr std::string_view kGrepLineClose = "] ";

}  // namespace texts
