/*
 * Turns a hit's slots in its record into byte offsets in its file, ending after the tail's last
 * slot when there is a nonempty tail, and after the head's last slot otherwise.
 */
#include "search/code_places.h"

#include "search/search_events.h"

void SetHitOffsets(SearchHit& hit, const CodePlace* places) {
    auto begin = [&](std::size_t slot) { return slot < hit.textStart ? hit.recordBegin : CodeBegin(places[slot]); };
    auto end = [&](std::size_t slot) {
        return slot < hit.textStart ? hit.recordBegin : CodeEnd(places[slot], hit.record[slot]);
    };
    const Hit& where = hit.where;
    hit.hitBegin = begin(where.position);
    if (where.paired && where.tailLength > 0) {
        hit.hitEnd = end(where.tailPosition + where.tailLength - 1);
    } else if (where.headLength > 0) {
        hit.hitEnd = end(where.position + where.headLength - 1);
    } else {
        // Without codes the hit has no last slot.
        hit.hitEnd = hit.hitBegin;
    }
}
