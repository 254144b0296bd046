/*
 * Frame commands that look for the key in the result view and take a new key from the clipboard.
 */
#include "frame/bar_text.h"
#include "frame/main_frame.h"
#include "texts/cp932_texts.h"

void CMainFrame::OnSearchFind() {
    if (keyUnwritable_) {
        ShowUnwritableKey();
        return;
    }
    const std::string key = settings_.SearchString;
    platform_.cursor.ShowWaitCursor();
    const bool found = find_.FindText(platform_.view, key);
    // The arrow returns before the message, which waits for the user.
    platform_.cursor.ShowArrowCursor();
    if (!found) platform_.messages.ShowMessage(texts::kMsgNotFound, texts::kCaptionFind);
}

void CMainFrame::OnSearchClip() {
    platform_.searchBar.PasteKey();
    TakeKey(kClipKeyLimit);
}
