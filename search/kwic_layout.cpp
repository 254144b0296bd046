/*
 * Lays out each hit that FindHits reports in a record as a line of text, with a second line for
 * the tail of a paired hit. Each line is built in line_, which is cleared and reused, and goes to
 * the sink before the next is begun.
 */
#include "search/kwic_layout.h"

#include <algorithm>

#include "search/find_hits.h"
#include "search/texts.h"

KwicLayout::KwicLayout(ResultSink& sink) : sink_(sink) { line_.reserve(1024); }

void KwicLayout::AppendSlots(const RecordBuffer& record, std::ptrdiff_t from, std::ptrdiff_t to) {
    for (std::ptrdiff_t slot = from; slot < to; ++slot) {
        if (slot < 0) {
            line_.append(texts::kIdeographicSpace);
        } else {
            AppendCodeText(line_, record.codes[static_cast<std::size_t>(slot)]);
        }
    }
}

bool KwicLayout::WriteKwicHits(const KeyPattern& pattern, const RecordBuffer& record,
                               const LocationInfo& location) {
    auto marked = [&](std::size_t at, std::size_t length, std::string_view open,
                      std::string_view close) {
        // Slots are signed from here on because the left context of an early hit begins below slot
        // 0: a hit at slot 5 starts its context at slot -7.
        const auto start = static_cast<std::ptrdiff_t>(at);
        const auto end = start + static_cast<std::ptrdiff_t>(length);
        // The right context fills the window that begins at the marked codes, within the record.
        const auto windowEnd = static_cast<std::ptrdiff_t>(std::min(at + kWindow, record.length));
        AppendSlots(record, start - static_cast<std::ptrdiff_t>(kLeftContext), start);
        line_.append(open);
        AppendSlots(record, start, end);
        line_.append(close);
        // A hit of 3 codes at slot 20 gets slots 23 to 32. Marked codes that fill the window or
        // pass its end leave this range empty, so no right context follows.
        AppendSlots(record, end, windowEnd);
    };
    auto writeHit = [&](const Hit& hit) {
        line_.clear();
        for (CharCode code : location) AppendCodeText(line_, code);
        // A location of 13 codes or more is written whole, without padding.
        for (std::size_t n = location.size(); n < kLocationWidth; ++n) {
            line_.append(texts::kIdeographicSpace);
        }
        marked(hit.position, hit.headLength, texts::kOpenBracket, texts::kCloseBracket);
        if (!sink_.AppendResultLine(line_)) return false;
        if (!hit.paired) return true;

        line_.clear();
        for (std::size_t n = 0; n < kLocationWidth; ++n) line_.append(texts::kIdeographicSpace);
        marked(hit.tailPosition, hit.tailLength, " ", " ");
        return sink_.AppendResultLine(line_);
    };
    return FindHits(pattern, record.codes.data(), record.length, writeHit);
}
