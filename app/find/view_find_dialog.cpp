/*
 * Keeps one modeless find dialog over the result view and turns its events into searches. The
 * first search and every repeat both end in FindNext, which hands the text as CP932 to ViewFind.
 * data_ belongs to this object, not to the window, so text and flags survive closing and
 * reopening.
 */
#include "app/find/view_find_dialog.h"

#include <memory>

#include <wx/utils.h>

#include "app/wx_command_id.h"
#include "platform/wx/wx_text.h"
#include "res/resource_ids.h"
#include "res/string_table.h"

namespace {

ResultTextView::FindOptions OptionsOf(int flags) {
    // The toolkit has a flag for down only, so backward is its absence.
    return {.matchCase = (flags & wxFR_MATCHCASE) != 0,
            .wholeWord = (flags & wxFR_WHOLEWORD) != 0,
            .backward = (flags & wxFR_DOWN) == 0};
}

}  // namespace

CViewFindDialog::CViewFindDialog(wxStyledTextCtrl& control, ResultTextView& view, ViewFind& find)
    : control_(control), view_(view), find_(find), data_(wxFR_DOWN) {}

void CViewFindDialog::Open() {
    find_.Forget();
    const wxString selected = control_.GetSelectedText();
    // With no selection, or one over several lines, the previous search text stays.
    if (!selected.empty() && !selected.Contains("\n") && !selected.Contains("\r")) data_.SetFindString(selected);
    if (dialog_ != nullptr) {
        dialog_->Raise();
        return;
    }
    dialog_ = new wxFindReplaceDialog(wxGetTopLevelParent(&control_), &data_, Utf8ToWx(strings::kFindCaption));
    dialog_->Bind(wxEVT_FIND, &CViewFindDialog::OnFind, this);
    dialog_->Bind(wxEVT_FIND_NEXT, &CViewFindDialog::OnFind, this);
    dialog_->Bind(wxEVT_FIND_CLOSE, &CViewFindDialog::OnClose, this);
    dialog_->Show();
}

bool CViewFindDialog::FindNext(const wxString& text, ResultTextView::FindOptions options) {
    const std::optional<std::string> cp932 = WxToCp932(text);
    bool found = false;
    {
        wxBusyCursor wait;
        // Text that CP932 cannot write has no value here and counts as not found, without a
        // search.
        found = cp932 && find_.FindText(view_, *cp932, options);
    }
    if (!found) {
        find_.Forget();
        wxBell();
    }
    return found;
}

void CViewFindDialog::OnFind(wxFindDialogEvent& event) {
    FindNext(event.GetFindString(), OptionsOf(event.GetFlags()));
}

void CViewFindDialog::OnClose(wxFindDialogEvent&) {
    dialog_->Destroy();
    // Open() takes a non-null pointer for a live window, so it must be cleared here.
    dialog_ = nullptr;
}

void BindFindDialogCommand(wxWindow& owner, wxStyledTextCtrl& control, ResultTextView& view, ViewFind& find) {
    // The handler's copy of the pointer keeps the dialog object alive; control, view and find must
    // outlive that binding.
    const auto dialog = std::make_shared<CViewFindDialog>(control, view, find);
    BindCommand(owner, ids::kEditFind, [dialog] { dialog->Open(); });
}
