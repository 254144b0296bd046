#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "results/hit_export.h"
#include "results/hit_fields.h"
#include "search/search_events.h"

// The export of a search written hit by hit as the search reports them, keeping nothing of the
// hits: the same bytes as ExportHits of the hits kept in their order. The head is written at
// once. A write that fails answers Fail, and the search stops.
class HitRowStream final : public SearchEvents {
public:
    // write takes each piece of the export and says whether it was written.
    using Writer = std::function<bool(std::string_view)>;

    HitRowStream(ExportFormat format, ExportEncoding encoding, Writer write);

    Flow OnFileStart(std::string_view path, TextEncoding encoding) override;
    Flow OnHit(const SearchHit& hit) override;

private:
    HitExport rows_;
    Writer write_;
    bool failed_ = false;
    std::string file_;
    HitFieldsCutter cutter_;
};
