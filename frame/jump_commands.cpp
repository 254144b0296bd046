/*
 * Moves the caret for the jump commands, each of which first stores the start of the caret's line
 * in jumpOrigin_ as the place to return to.
 */
#include "dialogs/jump_dlg.h"
#include "frame/main_frame.h"

void CMainFrame::SaveJumpOrigin() { jumpOrigin_ = platform_.view.LineStart(platform_.view.CaretLine()); }

void CMainFrame::OnJumpTop() {
    SaveJumpOrigin();
    platform_.view.PlaceCaret(0);
}

void CMainFrame::OnJumpEnd() {
    SaveJumpOrigin();
    platform_.view.PlaceCaret(platform_.view.LineStart(platform_.view.LineCount() - 1));
}

void CMainFrame::OnJumpPrevious() {
    // Read before SaveJumpOrigin overwrites it, so that repeating the command goes back and forth
    // between two lines.
    const long previous = jumpOrigin_;
    SaveJumpOrigin();
    platform_.view.PlaceCaret(previous);
}

void CMainFrame::OnJumpPosition() {
    const long previous = jumpOrigin_;
    SaveJumpOrigin();
    CJumpDlg dialog(platform_.messages);
    if (!platform_.dialogs.RunJumpDialog(dialog)) {
        // Without a jump the origin saved above must not stand, or OnJumpPrevious would lose its
        // target.
        jumpOrigin_ = previous;
        return;
    }
    // Lines and characters are counted from 1.
    const long number = dialog.Number - 1L;
    platform_.view.PlaceCaret(dialog.ByCharacters == 1 ? number : platform_.view.LineStart(number));
}
