#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message_reporter.h"
#include "search/key_pattern.h"
#include "search/search_settings.h"
#include "search/variant_table.h"

// The key prepared for a search: the key as typed, every variant spelling of it, and one
// compiled pattern per form. Preparing it writes nothing; the key header of the result is
// printed from its forms (key_header.h); the engines find its hits through a Matcher
// (matcher.h) prepared from it.
class SearchKey {
public:
    // Every unit with variants multiplies the forms by their number and one (the unit itself);
    // expansion stops before it would pass this.
    static constexpr std::size_t kMaxForms = 1024;

    // Reads SearchString and ItaijiPath, loads the variant table, expands the key into its
    // forms and compiles the patterns. Shows the messages of a missing variant file, of key
    // errors and of too many forms. A regular expression (RegularExpression) is its one form,
    // as typed: its matcher gives its characters their variants.
    void PrepareSearchKey(const SearchSettings& settings, MessageReporter& messages);

    std::size_t KeyFormCount() const { return forms_.size(); }
    std::span<const std::string> KeyForms() const { return forms_; }
    const KeyPattern& Pattern(std::size_t form) const { return patterns_[form]; }
    std::span<const KeyPattern> Patterns() const { return {patterns_.data(), forms_.size()}; }
    const VariantTable& Variants() const { return variantTable_; }

private:
    void ExpandForms(std::string_view key, MessageReporter& messages);

    VariantTable variantTable_;
    std::vector<std::string_view> variants_;  // of the unit being expanded
    std::vector<std::string> forms_;
    std::vector<KeyPattern> patterns_;  // reused from search to search
};
