/*
 * Turns the hits of a result into the places a view marks, with each matched text converted from
 * CP932 to UTF-8. A KWIC hit gives one place of its own; other results are walked in groups of
 * neighbouring hits from one record.
 */
#include "app/placed_hits.h"

#include "platform/encoding.h"
#include "results/grep_text_printer.h"

namespace {

bool SameRecord(const ResultHit& a, const ResultHit& b) { return a.file == b.file && a.recordBegin == b.recordBegin; }

}  // namespace

std::vector<HitHighlighter::PlacedHit> PlacedHitsOf(const ResultHits& hits) {
    std::vector<HitHighlighter::PlacedHit> placed;
    placed.reserve(hits.Size());
    const std::vector<ResultHit>& all = hits.Hits();
    if (hits.Kind() == ResultKind::Kwic) {
        for (const ResultHit& hit : all) placed.push_back({hit.textLine, hit.textLines, 0, Cp932ToUtf8(hits.Matched(hit)), false});
        return placed;
    }
    // Every hit of a GREP record writes its line, one after another, and each line shows them all.
    for (std::size_t first = 0, end = 0; first < all.size(); first = end) {
        for (end = first + 1; end < all.size() && SameRecord(all[first], all[end]);) ++end;
        const std::size_t line = all[first].textLine;
        const std::size_t lines = all[end - 1].textLine + all[end - 1].textLines - line;
        for (std::size_t index = first; index < end; ++index) {
            const ResultHit& hit = all[index];
            if (hit.textColumn >= GrepTextPrinter::kMaxLineBytes) continue;
            placed.push_back({line, lines, hit.textColumn, Cp932ToUtf8(hits.Matched(hit)), true});
        }
    }
    return placed;
}
