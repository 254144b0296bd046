#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "results/hit_fields.h"
#include "results/hit_order.h"
#include "results/hit_sorter.h"
#include "results/result_sink.h"
#include "search/search_events.h"

// The output of a printer or an export put in an order of the hits once the search has ended,
// in bounded memory (HitSorter): what the output writes for each hit is kept with the hit's sort
// key, what it writes outside a hit (the key header, the export's head) stays before the hits,
// or after them when it came after a hit. The output writes into this one's Lines (a printer's
// sink) or Bytes (an export's writer); every event goes on to it.
class SortedOutput final : public SearchEvents {
public:
    SortedOutput(HitOrder order, std::size_t budget = HitSorter::kBudget) : order_(order), sorter_(budget) {}

    // Where the output writes: lines, each then ended by "\r\n", or bytes as they are.
    ResultSink& Lines() { return lines_; }
    bool WriteBytes(std::string_view bytes);
    // The output this one stands before.
    void SetOutput(SearchEvents& output) { output_ = &output; }
    // The hits of many files stay under their files, the files in their order, each with what
    // the output writes as the file starts (the line naming it) before its hits.
    void GroupByFile(bool group) { groupByFile_ = group; }

    void OnSearchStart() override;
    Flow OnKey(std::span<const std::string> forms) override { return output_->OnKey(forms); }
    Flow OnFileStart(std::string_view path, TextEncoding encoding) override;
    Flow OnHit(const SearchHit& hit) override;
    Flow OnProgress(ProgressUnit unit, std::uint64_t done, std::uint64_t total) override {
        return output_->OnProgress(unit, done, total);
    }
    void OnFileRead(std::uint64_t bytes) override { output_->OnFileRead(bytes); }
    Flow OnFileEnd() override { return output_->OnFileEnd(); }
    void OnSearchEnd() override { output_->OnSearchEnd(); }

    // Writes it all in order: as lines (split at each "\r\n") or as bytes.
    bool WriteLinesTo(ResultSink& sink);
    bool WriteBytesTo(const HitSorter::Writer& write);
    // Why the sort failed, when it did (its temporary file).
    const std::string& Problem() const { return sorter_.Problem(); }

private:
    class LineCapture final : public ResultSink {
    public:
        explicit LineCapture(SortedOutput& owner) : owner_(owner) {}
        bool AppendResultLine(std::string_view line) override;
        void EmptyResult() override;

    private:
        SortedOutput& owner_;
    };

    std::string& Captured() { return inHit_ ? hitBytes_ : hits_ == 0 ? head_ : tail_; }
    // Begins key_ with the file's number when the hits are grouped by file.
    void StartKey();

    HitOrder order_;
    HitSorter sorter_;
    LineCapture lines_{*this};
    SearchEvents* output_ = nullptr;
    HitFieldsCutter cutter_;
    std::string file_;
    std::string key_;
    std::string head_, tail_, hitBytes_;
    bool inHit_ = false;
    bool groupByFile_ = false;
    std::uint32_t files_ = 0;  // started since the search started
    std::uint64_t hits_ = 0;   // and file starts, when grouped by file
};
