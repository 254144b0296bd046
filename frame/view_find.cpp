#include "frame/view_find.h"

bool ViewFind::FindText(ResultTextView& view, std::string_view text) {
    // An empty text is never found, and must not use up the wrap.
    if (text.empty()) return false;
    const ResultTextView::TextRange selection = view.Selection();
    if (state_ == State::Fresh) {
        origin_ = selection.start;
        state_ = State::Started;
    }
    // Past a found occurrence, so that FIND again moves on to the next one.
    const long from = selection.start + (selection.end != selection.start ? 1 : 0);
    const long to = state_ == State::Wrapped ? origin_ : view.TextLength();
    auto found = view.FindInRange(text, from, to);
    if (!found && state_ == State::Started && origin_ > 0) {
        state_ = State::Wrapped;
        found = view.FindInRange(text, 0, origin_);
    }
    if (!found) return false;
    view.Select(*found);
    return true;
}

void ViewFind::Forget() { state_ = State::Fresh; }
