#include "results/hit_order.h"

#include <algorithm>
#include <numeric>

#include "results/natural_order.h"
#include "search/char_code.h"

namespace {

// Appends the characters of a CP932 text in reverse order, each keeping its own bytes in
// order, so that comparing the results byte by byte compares the texts from their ends by codes.
void AppendReversedCharacters(std::string& key, std::string_view text) {
    std::size_t end = text.size();
    key.resize(key.size() + text.size());
    char* out = key.data() + key.size();
    // From the front the characters are found; each goes to its place from the back.
    for (std::size_t at = 0; at < end;) {
        const std::size_t length = std::min(CodeLength(text, at), end - at);
        out -= length;
        std::copy_n(text.data() + at, length, out);
        at += length;
    }
}

// The offsets of the lines of text, and one more for its end.
std::vector<std::size_t> LineStarts(std::string_view text) {
    std::vector<std::size_t> starts{0};
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2)) {
        starts.push_back(at + 2);
    }
    if (starts.back() != text.size()) starts.push_back(text.size());
    return starts;
}

}  // namespace

void AppendSortKey(std::string& key, const HitRowFields& fields, HitOrder order) {
    switch (order) {
        case HitOrder::Right: key.append(fields.matched).append(fields.right); return;
        case HitOrder::Left: AppendReversedCharacters(key, fields.left); return;
        case HitOrder::Location: AppendNaturalOrderKey(key, fields.location); return;
        case HitOrder::File: return;
    }
}

std::optional<HitOrder> HitOrderNamed(std::string_view name) {
    if (name == "right") return HitOrder::Right;
    if (name == "left") return HitOrder::Left;
    if (name == "location") return HitOrder::Location;
    return std::nullopt;
}

std::vector<std::size_t> SortedHitIndices(const ResultHits& hits, HitOrder order) {
    const std::vector<ResultHit>& all = hits.Hits();
    std::vector<std::size_t> indices(all.size());
    std::iota(indices.begin(), indices.end(), 0);
    // Ties go back to the file's order, whatever order the hits are in now.
    const auto byFile = [&](std::size_t a, std::size_t b) { return all[a].fileOrder < all[b].fileOrder; };
    std::sort(indices.begin(), indices.end(), byFile);
    if (order == HitOrder::File) return indices;
    std::vector<std::string> keys(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) AppendSortKey(keys[i], RowFieldsOf(hits, all[i]), order);
    std::stable_sort(indices.begin(), indices.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    // The hits of many files stay under their files, the files in their order.
    std::stable_sort(indices.begin(), indices.end(), [&](std::size_t a, std::size_t b) { return all[a].file < all[b].file; });
    return indices;
}

std::string SortResult(ResultHits& hits, std::string_view text, HitOrder order) {
    if (hits.Empty()) return std::string(text);
    const std::vector<std::size_t> starts = LineStarts(text);
    const auto lineOffset = [&](std::size_t line) { return starts[std::min(line, starts.size() - 1)]; };
    std::size_t first = hits.Hits().front().textLine;
    std::size_t last = first;
    for (const ResultHit& hit : hits.Hits()) {
        first = std::min(first, hit.textLine);
        last = std::max(last, hit.textLine + hit.textLines);
    }

    const std::vector<std::size_t> indices = SortedHitIndices(hits, order);
    // Each file's hits fill the lines its hits had; the lines between (the files' own) stay.
    const std::vector<ResultHits::LineSpan> spans = hits.FileLineSpans();
    std::string sorted(text.substr(0, lineOffset(first)));
    sorted.reserve(text.size());
    std::size_t copied = first;  // the lines of text before this one are in sorted
    for (std::size_t index : indices) {
        const ResultHit& hit = hits.Hits()[index];
        const ResultHits::LineSpan& span = spans[hit.file];
        if (copied < span.first) {
            sorted.append(text.substr(lineOffset(copied), lineOffset(span.first) - lineOffset(copied)));
        }
        copied = std::max(copied, span.end);
        const std::size_t begin = lineOffset(hit.textLine);
        sorted.append(text.substr(begin, lineOffset(hit.textLine + hit.textLines) - begin));
    }
    sorted.append(text.substr(lineOffset(last)));
    hits.Reorder(indices);
    return sorted;
}
