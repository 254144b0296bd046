#include "frame/main_frame.h"
#include "texts/cp932_texts.h"

void CMainFrame::OnFindKeyNext() { FindKey(false); }

void CMainFrame::OnFindKeyPrevious() { FindKey(true); }

void CMainFrame::FindKey(bool backward) {
    // The key as it stands in the box, searched or not; one CP932 cannot write is in no text.
    const std::optional<std::string> key = platform_.searchBar.KeyText(KeyOutsideCharacters());
    if (!key || key->empty()) return;
    ResultTextView& view = platform_.view;
    const ResultTextView::TextRange selection = view.Selection();
    const long length = view.TextLength();
    ResultTextView::FindOptions options;
    options.backward = backward;
    std::optional<ResultTextView::TextRange> found;
    if (backward) {
        found = view.FindInRange(*key, 0, selection.start, options);
    } else {
        // From one character into a selection, so that a found occurrence is passed.
        found = view.FindInRange(*key, selection.start + (selection.end > selection.start ? 1 : 0), length, options);
    }
    if (!found) found = view.FindInRange(*key, 0, length, options);
    if (!found) {
        platform_.messages.ShowMessage(texts::kMsgNotFound, texts::kCaptionFind);
        return;
    }
    view.Select(*found);
}
