#pragma once

#include <string_view>

#include "platform/result_text_view.h"

// Searching the result view from the selection, with the view's memory of where its first
// search began and its one wrap round the text. FIND searches forward with the default
// options; the view's find dialog also backward, by case and by whole words.
class ViewFind {
public:
    // Forward: from the selection's start (one character after it when the selection is not
    // empty) to the end of the text, then once from the beginning up to where the first
    // search began; after that wrap every search ends there. Backward, the mirror image: from
    // the selection's end (one character before it when the selection is not empty) back to
    // the beginning, then once from the end back to where the first search began. Selects
    // what it found.
    bool FindText(ResultTextView& view, std::string_view text, ResultTextView::FindOptions options = {});
    // Starts afresh: the next search is a first search again.
    void Forget();

private:
    enum class State { Fresh, Started, Wrapped };
    State state_ = State::Fresh;
    long origin_ = 0;
};
