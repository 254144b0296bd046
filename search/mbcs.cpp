/*
 * Searches Shift-JIS text by stepping from its start one whole character at a time, because a byte
 * looked at alone may be the second half of a character.
 */
#include "search/mbcs.h"

std::size_t FindCharAtBoundary(std::string_view text, char c) {
    for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) {
        if (text[i] == c) return i;
    }
    return std::string_view::npos;
}

std::size_t FindAtCharBoundary(std::string_view text, std::string_view needle) {
    if (needle.empty()) return 0;
    for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) {
        // Near the end substr gives fewer bytes than needle has, so the comparison simply fails.
        if (text.substr(i, needle.size()) == needle) return i;
    }
    return std::string_view::npos;
}

std::size_t LastCharOffset(std::string_view text) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) last = i;
    return last;
}
