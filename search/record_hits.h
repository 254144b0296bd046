#pragma once

#include "platform/message_reporter.h"
#include "search/code_places.h"
#include "search/matcher.h"
#include "search/search_events.h"

// Reports every hit matcher finds in hit.record, in the matcher's order: hit.form, hit.where,
// hit.hitBegin, hit.hitEnd and hit.firstInRecord are set for each (the offsets from places, as
// SetHitOffsets gives them), the rest of hit is the caller's. Returns the first answer that is
// not Go, else Go; Stop when the matcher stopped on its own, after its fault was shown through
// messages.
Flow ReportRecordHits(Matcher& matcher, SearchHit& hit, const CodePlace* places, SearchEvents& events,
                      MessageReporter& messages);
