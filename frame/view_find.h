#pragma once

#include <string_view>

#include "platform/result_text_view.h"

// FIND in the result view: forward from the selection, with the view's memory of where its
// first search began and its one wrap back to the beginning of the text.
class ViewFind {
public:
    // Searches from the selection's start (one character after it when the selection is not
    // empty) to the end of the text, then once from the beginning up to where the first
    // search began; after that wrap every search ends there. Selects what it found.
    bool FindText(ResultTextView& view, std::string_view text);
    // Starts afresh: the next search is a first search again.
    void Forget();

private:
    enum class State { Fresh, Started, Wrapped };
    State state_ = State::Fresh;
    long origin_ = 0;
};
