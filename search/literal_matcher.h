#pragma once

#include <string>
#include <vector>

#include "search/forms_matcher.h"
#include "search/key_pattern.h"
#include "search/matcher.h"

// The key forms as literal text, with the gap mark "？": one form alone is matched by FindHits,
// several all at once by FormsMatcher. What it prepares is kept while the forms stay, as the
// GREP search prepares its key for every file.
class LiteralMatcher final : public Matcher {
public:
    void PrepareMatcher(const SearchKey& key) override;
    bool FindHits(std::span<const CharCode> codes, HitSink& sink) override;
    std::span<const std::string> PrefilterNeedles(const NeedleRules& rules) override;
    std::unique_ptr<Matcher> MakeAnother() const override;

private:
    std::vector<std::string> forms_;
    std::vector<KeyPattern> patterns_;
    FormsMatcher formsMatcher_;  // prepared when there are several forms
    HitBatch batch_;
    // The last choice of needles and the rules it was made by
    bool needlesChosen_ = false;
    NeedleRules needleRules_;
    std::vector<std::string> needles_;
};
