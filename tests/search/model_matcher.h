#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "search/key_pattern.h"
#include "search/matcher.h"

// The key forms found the slow way, by comparing each form's codes at every position of the
// record, for the engines to be run with through their seam and compared with their own
// LiteralMatcher. It proposes no needles, so that the engines read every record by the rules,
// or the literal key's needles, so that they pass over records as they do for the literal key.
class ModelMatcher final : public Matcher {
public:
    enum class Prefilter { None, LiteralNeedles };

    explicit ModelMatcher(Prefilter prefilter);

    void PrepareMatcher(const SearchKey& key) override;
    bool FindHits(std::span<const CharCode> codes, HitSink& sink) override;
    std::span<const std::string> PrefilterNeedles(const NeedleRules& rules) override;
    std::unique_ptr<Matcher> MakeAnother() const override;

    // How many records this matcher and those made from it were asked about.
    std::size_t RecordsSeen() const { return *recordsSeen_; }

private:
    Prefilter prefilter_;
    std::vector<KeyPattern> patterns_;
    std::vector<std::string> needles_;
    HitBatch batch_;
    std::shared_ptr<std::atomic<std::size_t>> recordsSeen_;
};
