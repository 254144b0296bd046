/*
 * Lays each hit out as one or two lines, built by pointer in a single reused buffer. OnHit sizes
 * the buffer for the longest line the hit can give; the static writers then each take the write
 * position and return the one after their text, without checking for room. LineRoom therefore has
 * to come before the first write, as growing the buffer may move it, and WriteLineUpTo after the
 * last.
 */
#include "results/kwic_text_printer.h"

#include <algorithm>

#include "results/code_text.h"
#include "texts/cp932_texts.h"

namespace {

// The marks are a byte or two: copied by hand, not by a call.
char* WriteText(char* out, std::string_view text) {
    for (char byte : text) *out++ = byte;
    return out;
}

char* WriteBlanks(char* out, std::size_t count) {
    for (std::size_t n = 0; n < count; ++n) out = WriteText(out, texts::kIdeographicSpace);
    return out;
}

}  // namespace

KwicTextPrinter::KwicTextPrinter(ResultSink& sink) : TextPrinter(sink) { line_.resize(1024); }

char* KwicTextPrinter::LineRoom(std::size_t bytes) {
    if (line_.size() < bytes) line_.resize(std::max(bytes, line_.size() * 2));
    return line_.data();
}

Flow KwicTextPrinter::WriteLineUpTo(const char* end) {
    return WriteLine(std::string_view(line_.data(), static_cast<std::size_t>(end - line_.data())));
}

char* KwicTextPrinter::WriteSlots(char* out, std::span<const CharCode> record, std::ptrdiff_t from,
                                  std::ptrdiff_t to) {
    if (from >= to) return out;
    if (from < 0) {
        // A hit at slot 3 asks for slots -9 to 3: nine blanks stand for -9 to -1, then slots 0 to
        // 2 come from the record.
        out = WriteBlanks(out, static_cast<std::size_t>(std::min<std::ptrdiff_t>(to, 0) - from));
        from = 0;
    }
    if (from >= to) return out;
    return WriteCodesText(out, record.subspan(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
}

char* KwicTextPrinter::WriteMarked(char* out, std::span<const CharCode> record, std::size_t at, std::size_t length,
                                   std::string_view open, std::string_view close) {
    // Signed, because a hit nearer than 12 codes to the record's start puts the left edge below 0.
    const auto start = static_cast<std::ptrdiff_t>(at);
    const auto end = start + static_cast<std::ptrdiff_t>(length);
    // The right context fills the window that begins at the marked codes, within the record.
    const auto windowEnd = static_cast<std::ptrdiff_t>(std::min(at + kWindow, record.size()));
    out = WriteSlots(out, record, start - static_cast<std::ptrdiff_t>(kLeftContext), start);
    out = WriteText(out, open);
    out = WriteSlots(out, record, start, end);
    out = WriteText(out, close);
    // A hit of 4 codes at slot 20 has its window end at 33, so nine codes follow it; a hit of 13
    // codes or more leaves none.
    return WriteSlots(out, record, end, windowEnd);
}

Flow KwicTextPrinter::OnHit(const SearchHit& hit) {
    const Hit& where = hit.where;
    // Two bytes for every slot a line can show, and the marks.
    const std::size_t locationSlots = std::max(hit.location.size(), kLocationWidth);
    const std::size_t markedSlots = std::max(where.headLength, where.paired ? where.tailLength : 0);
    char* out = LineRoom(2 * (locationSlots + kLeftContext + markedSlots + kWindow) + texts::kOpenBracket.size() +
                         texts::kCloseBracket.size());

    out = WriteCodesText(out, hit.location);
    out = WriteBlanks(out, locationSlots - hit.location.size());
    out = WriteMarked(out, hit.record, where.position, where.headLength, texts::kOpenBracket, texts::kCloseBracket);
    const Flow flow = WriteLineUpTo(out);
    if (flow != Flow::Go || !where.paired) return flow;

    // The tail's line starts over in the same buffer without asking for room: the size taken above
    // already counts the longer of head and tail.
    out = WriteBlanks(line_.data(), kLocationWidth);
    out = WriteMarked(out, hit.record, where.tailPosition, where.tailLength, " ", " ");
    return WriteLineUpTo(out);
}
