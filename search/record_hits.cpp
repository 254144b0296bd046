/*
 * Hands each hit of a record to the consumer in one SearchHit, refilled in place.
 */
#include "search/record_hits.h"

Flow ReportRecordHits(SearchKey& key, SearchHit& hit, const CodePlace* places, SearchEvents& events) {
    hit.firstInRecord = true;
    Flow flow = Flow::Go;
    key.FindAllHits(hit.record.data(), hit.record.size(), [&](std::size_t form, const Hit& where) {
        hit.form = form;
        hit.where = where;
        SetHitOffsets(hit, places);
        flow = events.OnHit(hit);
        // Cleared after the call, so the consumer still sees it set on the first hit.
        hit.firstInRecord = false;
        return flow == Flow::Go;
    });
    return flow;
}
