#pragma once

#include "search/code_places.h"
#include "search/search_events.h"
#include "search/search_key.h"

// Reports every hit of every key form in hit.record, form 0's first, each form's in increasing
// order of position: hit.form, hit.where, hit.hitBegin, hit.hitEnd and hit.firstInRecord are set
// for each (the offsets from places, as SetHitOffsets gives them), the rest of hit is the
// caller's. Returns the first answer that is not Go, else Go.
Flow ReportRecordHits(SearchKey& key, SearchHit& hit, const CodePlace* places, SearchEvents& events);
