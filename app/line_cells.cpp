#include "app/line_cells.h"

std::size_t LineCells::CellsOf(char32_t code) {
    if (code == U'\t') return kTab;
    if (code < 0x20 || code == 0x7F) return kControl;
    if (code < 0x7F) return 1;
    if (code >= 0xFF61 && code <= 0xFF9F) return 1;    // half-width katakana
    if (code >= 0xE000 && code <= 0xF8FF) return kNoGlyph;  // private use: the user-defined codes
    if (code < 0xA0) return kControl;                  // C1 controls
    return 2;
}

void LineCells::Add(std::string_view utf8) {
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead == '\n') {
            if (current_ > widest_) widest_ = current_;
            current_ = 0;
            ++p;
            continue;
        }
        if (lead == '\r') {  // a line end, or the one before "\n": neither takes a cell
            ++p;
            continue;
        }
        if (lead >= 0x20 && lead < 0x7F) {
            ++current_;
            ++p;
            continue;
        }
        // A byte that starts no character counts as the widest thing it may be drawn as.
        std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (static_cast<std::size_t>(end - p) < length) length = 1;
        char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (p[k] & 0x3F);
        current_ += length == 1 && lead >= 0x80 ? kControl : CellsOf(code);
        p += length;
    }
}

void LineCells::AddLine(std::string_view utf8) {
    LineCells line;
    line.Add(utf8);
    if (line.Widest() > widest_) widest_ = line.Widest();
}
