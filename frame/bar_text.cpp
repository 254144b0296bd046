/*
 * Steps over whole characters: with limit 3, two two-byte characters yield 2 bytes.
 */
#include "frame/bar_text.h"

#include "search/mbcs.h"

std::string WholeCharsWithin(std::string_view text, std::size_t limit) {
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + CharLength(text, end);
        if (next > limit) break;
        end = next;
    }
    return std::string(text.substr(0, end));
}
