/*
 * Works out the byte ranges to mark in a result's text, in two separate ways. Scan goes line by
 * line: a key header line replaces the stored needles and the lines after it are searched for
 * them, so the pieces of a text must be passed in order. PlacedSpans and PlacedSpan use no
 * needles; they go where a hit says it stands and check that its text is still there. Both ways
 * give offsets into the view's whole text, not into the line.
 */
#include "app/hit_highlighter.h"

#include <algorithm>

#include "platform/encoding.h"
#include "results/kwic_text_printer.h"
#include "search/char_code.h"
#include "texts/cp932_texts.h"

namespace {

// The marks are kept as CP932 constants but the searched text is UTF-8, so they are converted
// once, on the first call of Texts(), and shared from then on.
struct Pieces {
    std::string keyHeader = Cp932ToUtf8(texts::kKeyHeader);
    std::string open = Cp932ToUtf8(texts::kOpenBracket);
    std::string close = Cp932ToUtf8(texts::kCloseBracket);
    std::string space = Cp932ToUtf8(texts::kIdeographicSpace);
    std::string gap = [] {
        std::string mark;
        AppendCodeText(mark, kGapMarkCode);
        return Cp932ToUtf8(mark);
    }();
    std::string grepLineOpen = Cp932ToUtf8(texts::kGrepLineOpen);
    std::string grepLineClose = Cp932ToUtf8(texts::kGrepLineClose);
};

const Pieces& Texts() {
    static const Pieces pieces;
    return pieces;
}

// The key column: the hit's "［" follows the location field and the left context.
constexpr std::size_t kKeyColumn = KwicTextPrinter::kLocationWidth + KwicTextPrinter::kLeftContext;

// How far a UTF-8 text has been counted: character number column begins at byte.
struct TextCursor {
    std::size_t column = 0;
    std::size_t byte = 0;
};

// The byte where character number column of a UTF-8 text begins, or its end; counted on from
// cursor when it lies before it, and left there.
std::size_t ByteOfColumn(std::string_view text, std::size_t column, TextCursor& cursor) {
    // The cursor only counts forward, so an earlier column starts again from byte 0.
    if (column < cursor.column) cursor = {};
    std::size_t byte = cursor.byte;
    for (std::size_t seen = cursor.column; byte < text.size(); ++byte) {
        // Bytes of the form 10xxxxxx continue a character and are not counted. In "aあb" column 2
        // is byte 4: "a" is byte 0, "あ" takes bytes 1 to 3.
        if ((static_cast<unsigned char>(text[byte]) & 0xC0) == 0x80) continue;
        if (seen++ == column) break;
    }
    cursor = {column, byte};
    return byte;
}

std::size_t ByteOfColumn(std::string_view line, std::size_t column) {
    TextCursor cursor;
    return ByteOfColumn(line, column, cursor);
}

// Where hit stands in line, as PlacedSpan says; a GREP hit's column counted on from cursor.
std::optional<HitHighlighter::Span> PlaceInLine(std::string_view line, std::size_t offset,
                                                const HitHighlighter::PlacedHit& hit, TextCursor& cursor);

std::string Enclosed(std::string_view open, std::string_view text, std::string_view close) {
    std::string enclosed;
    enclosed.reserve(open.size() + text.size() + close.size());
    enclosed.append(open).append(text).append(close);
    return enclosed;
}

}  // namespace

void HitHighlighter::Scan(std::string_view text, std::size_t offset, std::vector<Span>& spans) {
    const Pieces& t = Texts();
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        end = end == std::string_view::npos ? text.size() : end + 1;
        std::string_view line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
        if (line.starts_with(t.keyHeader)) {
            TakeKeyHeader(line.substr(t.keyHeader.size()));
        } else {
            // The line's start is added here, so ScanLine's spans are already offsets into the
            // view's text.
            ScanLine(line, offset + start, spans);
        }
        start = end;
    }
}

void HitHighlighter::TakeKeyHeader(std::string_view forms) {
    const Pieces& t = Texts();
    // Cleared before the brackets are checked: a header of another shape leaves no needles, rather
    // than those of the key before.
    Clear();
    if (!forms.starts_with(t.open) || !forms.ends_with(t.close)) return;
    forms = forms.substr(t.open.size(), forms.size() - t.open.size() - t.close.size());
    // Forms are parted at "］［". "［AB］［CD］" loses its outer brackets, then splits into "AB" and
    // "CD". A form C, gap mark, D gives the KWIC needle "［C］", the tail needle " D " and the GREP
    // needles "C" and "D".
    const std::string between = t.close + t.open;
    for (;;) {
        const std::size_t next = forms.find(between);
        const std::string_view form = forms.substr(0, next);
        const std::size_t gap = form.find(t.gap);
        const std::string_view head = form.substr(0, gap);
        // An empty needle would be found at every byte of a GREP line, so an empty head is left
        // out, as is an empty tail below.
        if (!head.empty()) {
            kwicNeedles_.push_back(Enclosed(t.open, head, t.close));
            grepNeedles_.emplace_back(head);
        }
        if (gap != std::string_view::npos && gap + t.gap.size() < form.size()) {
            const std::string_view tail = form.substr(gap + t.gap.size());
            tailNeedles_.push_back(Enclosed(" ", tail, " "));
            grepNeedles_.emplace_back(tail);
        }
        if (next == std::string_view::npos) break;
        forms.remove_prefix(next + between.size());
    }
}

bool HitHighlighter::MarkFirst(std::string_view line, std::size_t from, const std::vector<std::string>& needles,
                               std::size_t edge, std::size_t offset, std::vector<Span>& spans) {
    std::size_t best = std::string_view::npos;
    const std::string* found = nullptr;
    for (const std::string& needle : needles) {
        const std::size_t at = line.find(needle, from);
        // The leftmost match wins; at the same place, the form that comes first in the header.
        if (at < best) best = at, found = &needle;
    }
    if (found == nullptr) return false;
    // edge bytes are cut from both ends, so the marks on either side must be equally long. "［AB］"
    // is 8 bytes; found at byte 60 with edge 3 it gives 63 to 65, just "AB".
    spans.push_back({offset + best + edge, offset + best + found->size() - edge});
    return true;
}

void HitHighlighter::ScanLine(std::string_view line, std::size_t offset, std::vector<Span>& spans) const {
    const Pieces& t = Texts();
    if (line.starts_with(t.grepLineOpen)) {
        const std::size_t textStart = line.find(t.grepLineClose);
        if (textStart == std::string_view::npos) return;
        const std::size_t first = spans.size();
        for (const std::string& needle : grepNeedles_) {
            // The search goes on one byte after each match, so overlapping matches are marked too:
            // "AA" in "AAA" gives spans at 0 and 1. It starts after the closing mark, which keeps
            // the file name and line part unmarked.
            for (std::size_t at = line.find(needle, textStart + t.grepLineClose.size()); at != std::string_view::npos;
                 at = line.find(needle, at + 1)) {
                spans.push_back({offset + at, offset + at + needle.size()});
            }
        }
        // In the order of the text, as a view marks them.
        std::sort(spans.begin() + static_cast<std::ptrdiff_t>(first), spans.end(),
                  [](const Span& a, const Span& b) { return a.begin < b.begin; });
        return;
    }
    const std::size_t column = ByteOfColumn(line, kKeyColumn);
    // Starting at the key column passes over bracketed text in the location field and most of the
    // left context.
    if (MarkFirst(line, column, kwicNeedles_, t.open.size(), offset, spans)) return;
    // The tail line of a key with the gap mark has no location field.
    std::string blankLocation;
    for (std::size_t n = 0; n < KwicTextPrinter::kLocationWidth; ++n) blankLocation += t.space;
    // Tails are looked for only when no bracketed head was marked and the location field is blank;
    // the edge of 1 drops the space on each side.
    if (line.starts_with(blankLocation)) MarkFirst(line, column, tailNeedles_, 1, offset, spans);
}

std::optional<HitHighlighter::Span> HitHighlighter::PlacedSpan(std::string_view line, std::size_t offset,
                                                              const PlacedHit& hit) {
    TextCursor cursor;
    return PlaceInLine(line, offset, hit, cursor);
}

namespace {

std::optional<HitHighlighter::Span> PlaceInLine(std::string_view line, std::size_t offset,
                                                const HitHighlighter::PlacedHit& hit, TextCursor& cursor) {
    const Pieces& t = Texts();
    const auto standsAt = [&](std::size_t at, std::string_view text) {
        // substr throws when it starts past the end, so the range is tested first.
        return at <= line.size() && line.substr(at).starts_with(text);
    };
    std::size_t at = 0;
    if (hit.inGrepLine) {
        const std::size_t textStart = line.find(t.grepLineClose);
        if (!line.starts_with(t.grepLineOpen) || textStart == std::string_view::npos) return std::nullopt;
        const std::size_t text = textStart + t.grepLineClose.size();
        // Both the column and the cursor count from the start of the record's text, so text is
        // added afterwards.
        at = text + ByteOfColumn(line.substr(text), hit.column, cursor);
    } else {
        // The first "［" text "］" from the key column on, as the forms of a literal key are found
        // (a left context of half-width characters moves the key to the right).
        for (at = line.find(t.open, ByteOfColumn(line, kKeyColumn)); at != std::string_view::npos;
             at = line.find(t.open, at + 1)) {
            if (standsAt(at + t.open.size(), hit.text) && standsAt(at + t.open.size() + hit.text.size(), t.close)) break;
        }
        if (at == std::string_view::npos) return std::nullopt;
        at += t.open.size();
    }
    // For a GREP hit this is the only check that the text is still there. A column past the end of
    // a shortened line gives the line's end, where the text cannot stand.
    if (hit.text.empty() || !standsAt(at, hit.text)) return std::nullopt;
    return HitHighlighter::Span{offset + at, offset + at + hit.text.size()};
}

}  // namespace

void HitHighlighter::PlacedSpans(std::span<const PlacedHit> hits, std::size_t first, std::size_t end,
                                 const std::function<std::optional<Line>(std::size_t)>& lineAt,
                                 std::vector<Span>& spans) {
    // The hits that share their lines (the hits of one GREP record) are looked for in each of
    // them at once.
    auto hit = std::lower_bound(hits.begin(), hits.end(), first,
                                [](const PlacedHit& h, std::size_t line) { return h.line + h.lines <= line; });
    while (hit != hits.end() && hit->line < end) {
        auto same = hit;
        while (same != hits.end() && same->line == hit->line && same->lines == hit->lines) ++same;
        for (std::size_t line = std::max(first, hit->line); line < std::min(end, hit->line + hit->lines); ++line) {
            const std::optional<Line> text = lineAt(line);
            if (!text) return;
            const std::size_t before = spans.size();
            // A record's hits come in the order of their places: its text is counted once a line.
            TextCursor cursor;
            // A hit out of order is still placed rightly, since the cursor then restarts; only the
            // saved counting is lost.
            for (auto h = hit; h != same; ++h) {
                if (const auto span = PlaceInLine(text->text, text->offset, *h, cursor)) spans.push_back(*span);
            }
            // Only this line's spans are sorted; those of earlier lines already stand before them.
            std::sort(spans.begin() + static_cast<std::ptrdiff_t>(before), spans.end(),
                      [](const Span& a, const Span& b) { return a.begin < b.begin; });
        }
        hit = same;
    }
}
