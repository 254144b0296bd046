#include "search/record_hits.h"

Flow ReportRecordHits(const SearchKey& key, SearchHit& hit, const CodePlace* places, SearchEvents& events) {
    hit.firstInRecord = true;
    Flow flow = Flow::Go;
    for (std::size_t form = 0; form < key.KeyFormCount() && flow == Flow::Go; ++form) {
        hit.form = form;
        FindHits(key.Pattern(form), hit.record.data(), hit.record.size(), [&](const Hit& where) {
            hit.where = where;
            SetHitOffsets(hit, places);
            flow = events.OnHit(hit);
            hit.firstInRecord = false;
            return flow == Flow::Go;
        });
    }
    return flow;
}
