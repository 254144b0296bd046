#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/message_reporter.h"
#include "search/find_hits.h"
#include "search/forms_matcher.h"
#include "search/key_pattern.h"
#include "search/search_settings.h"
#include "search/variant_table.h"

// The key prepared for a search: the key as typed, every variant spelling of it, and one
// compiled pattern per form. Preparing it writes nothing; the key header of the result is
// printed from its forms (key_header.h).
class SearchKey {
public:
    // Every unit with a variant doubles the forms; expansion stops before it would pass this.
    static constexpr std::size_t kMaxForms = 1024;

    // Reads SearchString and ItaijiPath, loads the variant table, expands the key into its
    // forms and compiles the patterns. Shows the messages of a missing variant file, of key
    // errors and of too many forms.
    void PrepareSearchKey(const SearchSettings& settings, MessageReporter& messages);

    std::size_t KeyFormCount() const { return forms_.size(); }
    std::span<const std::string> KeyForms() const { return forms_; }
    const KeyPattern& Pattern(std::size_t form) const { return patterns_[form]; }
    std::span<const KeyPattern> Patterns() const { return {patterns_.data(), forms_.size()}; }

    // Calls onHit(form, hit) for every hit of every form in codes[0 .. length): form 0's
    // first, each form's in increasing order of position, as FindHits gives them form by
    // form. onHit returns false to stop; FindAllHits then returns false.
    template <class OnHit>
    bool FindAllHits(const CharCode* codes, std::size_t length, OnHit&& onHit) {
        if (forms_.size() == 1) {
            return FindHits(patterns_[0], codes, length, [&](const Hit& hit) { return onHit(std::size_t{0}, hit); });
        }
        return matcher_.FindHits(codes, length, onHit);
    }

private:
    void ExpandForms(std::string_view key, MessageReporter& messages);

    VariantTable variantTable_;
    std::vector<std::string> forms_;
    std::vector<KeyPattern> patterns_;  // reused from search to search
    // All forms at once; made again only when the forms change, not for every file.
    FormsMatcher matcher_;
    std::vector<std::string> matcherForms_;
};
