/*
 * Turns a reported hit into row fields, writing its left context, match and right context end to
 * end in one buffer.
 */
#include "results/hit_fields.h"

#include "results/code_text.h"
#include "results/hit_context.h"

HitRowFields HitFieldsCutter::Cut(const SearchHit& hit, std::string_view file) {
    // Later hits of the record reuse this text, so its first hit must be cut before them.
    if (hit.firstInRecord) {
        location_.clear();
        AppendCodesText(location_, hit.location);
    }
    const HitContextSlots slots = ContextSlotsOf(hit);
    // Each part's end in texts_.
    const auto textOf = [&](std::size_t from, std::size_t to) {
        AppendCodesText(texts_, hit.record.subspan(from, to - from));
        return texts_.size();
    };
    texts_.clear();
    const std::size_t matchBegin = textOf(slots.from, slots.matchFrom);
    const std::size_t matchEnd = textOf(slots.matchFrom, slots.matchTo);
    const std::size_t rightEnd = textOf(slots.matchTo, slots.to);
    // Views are cut only now, since appending may move the buffer; with ends 4, 6 and 10 the match
    // is the two bytes from 4.
    const std::string_view texts = texts_;
    return {file,
            hit.firstLine,
            hit.lastLine,
            location_,
            texts.substr(0, matchBegin),
            texts.substr(matchBegin, matchEnd - matchBegin),
            texts.substr(matchEnd, rightEnd - matchEnd)};
}
