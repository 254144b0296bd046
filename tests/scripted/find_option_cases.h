#pragma once

// The find options on one line of text, for every view the searches run on: the real view and
// the scripted one must agree.
#include <string>
#include <vector>

#include "frame/view_find.h"

namespace find_option_cases {

using Options = ResultTextView::FindOptions;

inline constexpr const char* kText = "ab Ab abc ab";
inline constexpr const char* kKey = "ab";

struct Case {
    const char* what;
    long caret;
    Options options;
    std::vector<long> starts;  // of the occurrences found one after another, until none is
};

inline const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"forward, any case", 0, {}, {0, 3, 6, 10}},
        {"case", 0, {.matchCase = true}, {0, 6, 10}},
        {"whole words", 0, {.wholeWord = true}, {0, 3, 10}},
        {"backward from the end", 12, {.backward = true}, {10, 6, 3, 0}},
        {"backward, case and whole words", 12, {.matchCase = true, .wholeWord = true, .backward = true}, {10, 0}},
        // Back to the beginning, then the one wrap from the end back to where it began.
        {"backward from the middle", 5, {.backward = true}, {3, 0, 10, 6}},
    };
    return cases;
}

// Searches view, which shows kText, from a fresh start at the case's caret.
inline std::vector<long> StartsFound(ResultTextView& view, const Case& c) {
    ViewFind find;
    view.Select({c.caret, c.caret});
    std::vector<long> starts;
    while (starts.size() <= c.starts.size() && find.FindText(view, kKey, c.options)) {
        starts.push_back(view.Selection().start);
    }
    return starts;
}

}  // namespace find_option_cases
