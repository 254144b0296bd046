#pragma once

#include <string>
#include <string_view>

#include "results/hit_export.h"
#include "search/search_events.h"

// The texts of hits as the engines report them, cut as a kept hit has them (ContextSlotsOf), for
// what is made of each hit as it comes; the buffers are kept from hit to hit.
class HitFieldsCutter {
public:
    // The fields of hit in the file named file; valid until the next call.
    HitRowFields Cut(const SearchHit& hit, std::string_view file);

private:
    std::string location_;  // of the record of the last hit
    std::string texts_;     // the last hit's left context, match and right context
};
