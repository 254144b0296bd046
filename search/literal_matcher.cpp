/*
 * Matches the key forms as literal patterns and chooses prefilter needles from those same
 * patterns. PrepareMatcher sets the patterns both use, so it comes first.
 */
#include "search/literal_matcher.h"

#include <algorithm>

#include "search/search_key.h"

void LiteralMatcher::PrepareMatcher(const SearchKey& key) {
    const auto forms = key.KeyForms();
    // Unchanged forms keep their patterns and the needles already chosen.
    if (std::equal(forms.begin(), forms.end(), forms_.begin(), forms_.end())) return;
    forms_.assign(forms.begin(), forms.end());
    patterns_.assign(key.Patterns().begin(), key.Patterns().end());
    if (patterns_.size() > 1) formsMatcher_.Prepare(patterns_);
    needlesChosen_ = false;
}

bool LiteralMatcher::FindHits(std::span<const CharCode> codes, HitSink& sink) {
    batch_.Start(sink);
    // Must test the same count as PrepareMatcher: with one form, formsMatcher_ is not prepared and
    // may hold an earlier key's patterns.
    const bool go = patterns_.size() == 1
                        ? ::FindHits(patterns_[0], codes.data(), codes.size(),
                                     [&](const Hit& hit) { return batch_.Add(0, hit); })
                        : formsMatcher_.FindHits(codes.data(), codes.size(),
                                                 [&](std::size_t form, const Hit& hit) { return batch_.Add(form, hit); });
    return go && batch_.Flush();
}

std::span<const std::string> LiteralMatcher::PrefilterNeedles(const NeedleRules& rules) {
    if (!needlesChosen_ || rules != needleRules_) {
        needles_ = ChooseFormNeedles(patterns_, rules);
        needleRules_ = rules;
        needlesChosen_ = true;
    }
    // The span views needles_, so a later choice invalidates it.
    return needles_;
}

// The new matcher has no forms until its own PrepareMatcher call.
std::unique_ptr<Matcher> LiteralMatcher::MakeAnother() const { return std::make_unique<LiteralMatcher>(); }
