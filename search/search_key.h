#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/message_reporter.h"
#include "search/key_pattern.h"
#include "search/result_sink.h"
#include "search/search_settings.h"
#include "search/variant_table.h"

// The key prepared for a search: the key as typed, every variant spelling of it, and one
// compiled pattern per form.
class SearchKey {
public:
    // Every unit with a variant doubles the forms; expansion stops before it would pass this.
    static constexpr std::size_t kMaxForms = 1024;

    // Reads SearchString and ItaijiPath, loads the variant table, expands the key into its
    // forms, writes the two header lines and compiles the patterns. False when the sink took
    // no more lines (the search must stop).
    bool PrepareSearchKey(const SearchSettings& settings, ResultSink& sink,
                          MessageReporter& messages);

    std::size_t KeyFormCount() const { return forms_.size(); }
    const std::string& KeyForm(std::size_t form) const { return forms_[form]; }
    const KeyPattern& Pattern(std::size_t form) const { return patterns_[form]; }

private:
    void ExpandForms(std::string_view key, MessageReporter& messages);

    VariantTable variantTable_;
    std::vector<std::string> forms_;
    std::vector<KeyPattern> patterns_;  // reused from search to search
    std::string headerLine_;
};
