#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The forms of a regular-expression key, whose one pattern matches many texts: the texts its
// hits matched, numbered in the order each first came, as the tables count them and the plot
// colours them.
class MatchedTextForms {
public:
    // The form of text: a new one, appended to forms, for a text not seen before.
    std::size_t FormOf(std::string_view text, std::vector<std::string>& forms);
    void Clear() { formOf_.clear(); }

private:
    // Looked up by the text itself: a text seen before costs no copy.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> formOf_;
};
