#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "results/hit_tables.h"
#include "search/search_events.h"

// The hit tables of a search counted as it reports its hits, keeping counters only: the same
// tables as TabulateResult of the hits kept. The location of a record is looked up once for
// all its hits.
class HitTableCounter final : public SearchEvents {
public:
    // locationEnd is the mark that closes a location (LocationEndMark); byMatchedText counts
    // the hits by the texts they matched, not by their forms (a regular-expression key); byFile
    // counts them by file too (HitTables), each file as the search names it.
    HitTableCounter(std::string locationEnd, bool byMatchedText, bool byFile = false)
        : locationEnd_(std::move(locationEnd)), byMatchedText_(byMatchedText), byFile_(byFile) {}

    void OnSearchStart() override;
    Flow OnKey(std::span<const std::string> forms) override;
    Flow OnFileStart(std::string_view path, TextEncoding encoding) override;
    Flow OnHit(const SearchHit& hit) override;

    const HitTables& Tables() const { return tables_; }

private:
    std::string locationEnd_;
    bool byMatchedText_;
    bool byFile_;
    HitTables tables_;
    std::size_t file_ = 0;          // by file: the file being searched
    bool counted_ = false;          // a hit was counted since the search started
    std::string location_;          // of the record of the last hit
    std::optional<std::size_t> row_;  // its row, once a hit of it was counted
    std::string matched_;           // the text of the hit being counted by its text
};
