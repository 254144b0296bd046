/*
 * Turns a hit's positions in its record into the slot ranges of match and contexts, and cuts the
 * matched text from them.
 */
#include "results/hit_context.h"

#include <algorithm>

#include "results/code_text.h"

HitContextSlots ContextSlotsOf(const SearchHit& hit) {
    const Hit& where = hit.where;
    HitContextSlots slots;
    slots.matchFrom = where.position;
    slots.matchTo = where.paired ? where.tailPosition + where.tailLength : where.position + where.headLength;
    const std::size_t textStart = std::min(hit.textStart, hit.record.size());
    // Slots are unsigned, so a match at 5 takes 0 here instead of wrapping round; one at 20 starts
    // its context at 8, or at textStart if that is later.
    const std::size_t from = std::max(textStart, slots.matchFrom > kHitContext ? slots.matchFrom - kHitContext : 0);
    slots.from = std::min(from, slots.matchFrom);
    slots.to = std::min(hit.record.size(), slots.matchTo + kHitContext);
    return slots;
}

void AssignMatchedText(std::string& text, const SearchHit& hit) {
    const HitContextSlots slots = ContextSlotsOf(hit);
    text.clear();
    AppendCodesText(text, hit.record.subspan(slots.matchFrom, slots.matchTo - slots.matchFrom));
}
