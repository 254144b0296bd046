#pragma once

#include <optional>
#include <string_view>

#include "platform/result_view.h"

// The main window's text view, where the result is shown, read, searched and edited.
//
// ShowResultText (from ResultView) replaces the whole text with CP932 text and repaints at
// once; the commands also call it with "" to empty the view. Positions are the view's own
// character positions (0 is before the first character); how a two-byte character or a line
// end is counted is the view's, the commands only hand positions back to it.
class ResultTextView : public ResultView {
public:
    struct TextRange {
        long start = 0;
        long end = 0;  // one past the last character; equal to start for a bare caret
        bool operator==(const TextRange&) const = default;
    };

    // --- searching the text

    // The current selection, or the caret as an empty range.
    virtual TextRange Selection() const = 0;
    // Selects a range and scrolls it into view.
    virtual void Select(TextRange range) = 0;
    virtual long TextLength() const = 0;
    // How an occurrence is looked for. The defaults are FIND's.
    struct FindOptions {
        bool matchCase = false;  // off: letters match regardless of case
        bool wholeWord = false;  // on: only an occurrence that is a word of its own, as the view tells words
        bool backward = false;   // on: the last occurrence in the range rather than the first
    };
    // The first (or last) occurrence of the CP932 text that starts at from or later and ends
    // at to or before. An empty text is never found.
    virtual std::optional<TextRange> FindInRange(std::string_view text, long from, long to,
                                                 FindOptions options) const = 0;

    // --- lines and the caret. Lines are the lines as the view shows them: a long line that
    // the view wraps at its width counts as one line per part.

    // The 0-based line of the caret (of the selection's start when there is a selection).
    virtual long CaretLine() const = 0;
    // Where a 0-based line starts; -1 for a line past the last one.
    virtual long LineStart(long line) const = 0;
    // The number of lines, at least 1 (an empty text has one line).
    virtual long LineCount() const = 0;
    // An empty selection at position, scrolled into view; a position past the end of the text,
    // or -1, puts the caret at the end.
    virtual void PlaceCaret(long position) = 0;

    // --- the text and the result

    // True when the text is no longer the result last shown in full: the user edited it, or a
    // document's text was put in. An edit undone still counts.
    virtual bool EditedSinceResult() const = 0;
};
