#include "frame/view_find.h"

bool ViewFind::FindText(ResultTextView& view, std::string_view text, ResultTextView::FindOptions options) {
    // An empty text is never found, and must not use up the wrap.
    if (text.empty()) return false;
    const ResultTextView::TextRange selection = view.Selection();
    const long length = view.TextLength();
    if (state_ == State::Fresh) {
        origin_ = options.backward ? selection.end : selection.start;
        state_ = State::Started;
    }
    // Past a found occurrence, so that the next search moves on to the next one.
    const long step = selection.end != selection.start ? 1 : 0;
    const bool wrapped = state_ == State::Wrapped;
    auto found = options.backward
                     ? view.FindInRange(text, wrapped ? origin_ : 0, selection.end - step, options)
                     : view.FindInRange(text, selection.start + step, wrapped ? origin_ : length, options);
    const bool textBeyondOrigin = options.backward ? origin_ < length : origin_ > 0;
    if (!found && state_ == State::Started && textBeyondOrigin) {
        state_ = State::Wrapped;
        found = options.backward ? view.FindInRange(text, origin_, length, options)
                                 : view.FindInRange(text, 0, origin_, options);
    }
    if (!found) return false;
    view.Select(*found);
    return true;
}

void ViewFind::Forget() { state_ = State::Fresh; }
