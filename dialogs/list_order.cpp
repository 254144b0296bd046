#include "dialogs/list_order.h"

#include <algorithm>

#include "search/mbcs.h"
#include "search/text_fields.h"

namespace {

// Compares the characters that start at offset in both texts, which agree up to there.
// Sets length to the bytes of a's character.
int CompareCharAt(std::string_view a, std::string_view b, std::size_t offset, std::size_t& length) {
    length = CharLength(a, offset);
    for (std::size_t i = offset; i < offset + length; ++i) {
        if (i >= b.size()) return 1;
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if (length == 1) {
            x = FoldAsciiLetter(x);
            y = FoldAsciiLetter(y);
        }
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace

int CompareIgnoringCase(std::string_view a, std::string_view b) {
    std::size_t offset = 0;
    while (offset < a.size() && offset < b.size()) {
        std::size_t length = 0;
        if (const int order = CompareCharAt(a, b, offset, length); order != 0) return order;
        offset += length;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) return false;
    for (std::size_t offset = 0; offset < prefix.size();) {
        std::size_t length = 0;
        // A lone first byte at the prefix's end is a character of its own, never the start of
        // the text's two-byte character.
        if (CompareCharAt(prefix, text, offset, length) != 0 || CharLength(text, offset) != length) {
            return false;
        }
        offset += length;
    }
    return true;
}

void SortLikeList(std::vector<std::string>& entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
        return CompareIgnoringCase(a, b) < 0;
    });
}
