#pragma once

#include <wx/fdrepdlg.h>
#include <wx/stc/stc.h>

#include "frame/view_find.h"
#include "platform/result_text_view.h"

// The view's own find dialog, command 57636: the toolkit's find dialog over the view. It
// searches the view with FIND's memory of where the first search began and of its one wrap,
// forward or backward, by case and by whole words as its options say; the memory starts
// afresh whenever the dialog is opened and when a search finds nothing.
class CViewFindDialog {
public:
    // control and view are the same view: its toolkit side and the frame's side.
    CViewFindDialog(wxStyledTextCtrl& control, ResultTextView& view, ViewFind& find);

    // Opens the dialog with the selected text (when it is one line) to find, or brings it
    // forward when it is open.
    void Open();
    // What the dialog's "find next" does.
    bool FindNext(const wxString& text, ResultTextView::FindOptions options);

private:
    void OnFind(wxFindDialogEvent& event);
    void OnClose(wxFindDialogEvent& event);

    wxStyledTextCtrl& control_;
    ResultTextView& view_;
    ViewFind& find_;
    wxFindReplaceData data_;
    wxFindReplaceDialog* dialog_ = nullptr;
};

// Binds command 57636 of the window to the view's find dialog.
void BindFindDialogCommand(wxWindow& owner, wxStyledTextCtrl& control, ResultTextView& view, ViewFind& find);
