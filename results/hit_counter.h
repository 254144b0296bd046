#pragma once

#include <cstddef>

#include "search/search_events.h"

// How many hits a search reported, and in how many of the files it opened: counters only,
// whatever the number of hits.
class HitCounter final : public SearchEvents {
public:
    void OnSearchStart() override { *this = HitCounter(); }
    Flow OnFileStart(std::string_view, TextEncoding) override {
        ++files_;
        fileHasHit_ = false;
        return Flow::Go;
    }
    Flow OnHit(const SearchHit&) override {
        ++hits_;
        if (!fileHasHit_ && files_ > 0) ++filesWithHits_;
        fileHasHit_ = true;
        return Flow::Go;
    }

    std::size_t Hits() const { return hits_; }
    std::size_t Files() const { return files_; }
    std::size_t FilesWithHits() const { return filesWithHits_; }

private:
    std::size_t hits_ = 0;
    std::size_t files_ = 0;
    std::size_t filesWithHits_ = 0;
    bool fileHasHit_ = false;
};
