#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The forms of a regular-expression key, whose one pattern matches many texts: the texts its
// hits matched, numbered in the order each first came, as the tables count them and the plot
// colours them. Their number is bounded as a literal key's forms are: past kMaxTexts texts,
// every new one counts as one form more, "（その他の表記）", so that the tables (a column per form
// in each location's row) and the plot's legend stay small whatever the pattern matches (".+"
// over a corpus).
class MatchedTextForms {
public:
    static constexpr std::size_t kMaxTexts = 1024;

    // The form of text: a new one, appended to forms, for a text not seen before.
    std::size_t FormOf(std::string_view text, std::vector<std::string>& forms);
    void Clear() {
        formOf_.clear();
        otherTexts_.reset();
    }

private:
    // Looked up by the text itself: a text seen before costs no copy.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> formOf_;
    std::optional<std::size_t> otherTexts_;  // the form of the texts past kMaxTexts, once one came
};
