/*
 * Prints a hit as one line: the location padded to kLocationWidth, the left context, the bracketed
 * hit and the right context. A paired hit gets a second line, with spaces for the location and its
 * tail set off by blanks. Both are built in line_, cleared before each use.
 */
#include "search/kwic_text_printer.h"

#include <algorithm>

#include "search/texts.h"

KwicTextPrinter::KwicTextPrinter(ResultSink& sink) : TextPrinter(sink) { line_.reserve(1024); }

// Slots are signed because a hit near the record's start puts from below zero: position 3 with 5
// slots of context starts at -2, giving two spaces, then codes 0 to 2.
void KwicTextPrinter::AppendSlots(std::span<const CharCode> record, std::ptrdiff_t from, std::ptrdiff_t to) {
    for (std::ptrdiff_t slot = from; slot < to; ++slot) {
        if (slot < 0) {
            line_.append(texts::kIdeographicSpace);
        } else {
            AppendCodeText(line_, record[static_cast<std::size_t>(slot)]);
        }
    }
}

void KwicTextPrinter::AppendMarked(std::span<const CharCode> record, std::size_t at, std::size_t length,
                                   std::string_view open, std::string_view close) {
    const auto start = static_cast<std::ptrdiff_t>(at);
    const auto end = start + static_cast<std::ptrdiff_t>(length);
    // The right context fills the window that begins at the marked codes, within the record.
    const auto windowEnd = static_cast<std::ptrdiff_t>(std::min(at + kWindow, record.size()));
    AppendSlots(record, start - static_cast<std::ptrdiff_t>(kLeftContext), start);
    line_.append(open);
    AppendSlots(record, start, end);
    line_.append(close);
    // Appends nothing when the marked codes already fill the window or reach the record's end.
    AppendSlots(record, end, windowEnd);
}

Flow KwicTextPrinter::WriteKwicHits(const SearchHit& hit) {
    line_.clear();
    for (CharCode code : hit.location) AppendCodeText(line_, code);
    // A longer location is printed whole, without padding.
    for (std::size_t n = hit.location.size(); n < kLocationWidth; ++n) line_.append(texts::kIdeographicSpace);
    AppendMarked(hit.record, hit.where.position, hit.where.headLength, texts::kOpenBracket, texts::kCloseBracket);
    const Flow flow = WriteLine(line_);
    if (flow != Flow::Go || !hit.where.paired) return flow;

    line_.clear();
    for (std::size_t n = 0; n < kLocationWidth; ++n) line_.append(texts::kIdeographicSpace);
    AppendMarked(hit.record, hit.where.tailPosition, hit.where.tailLength, " ", " ");
    return WriteLine(line_);
}
