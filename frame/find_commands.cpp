#include "frame/bar_text.h"
#include "frame/main_frame.h"
#include "res/ui_texts.h"

void CMainFrame::OnSearchFind() {
    const std::string key = settings_.SearchString;
    platform_.cursor.ShowWaitCursor();
    const bool found = find_.FindText(platform_.view, key);
    platform_.cursor.ShowArrowCursor();
    if (!found) platform_.messages.ShowMessage(texts::kMsgNotFound, texts::kCaptionFind);
}

void CMainFrame::OnSearchClip() {
    SearchBarControls& bar = platform_.searchBar;
    bar.SetKeyText("");
    bar.SetKeyText(FirstLine(platform_.clipboard.Text().value_or("")));
    settings_.SearchString = WholeCharsWithin(bar.KeyText(), kClipKeyLimit);
}
