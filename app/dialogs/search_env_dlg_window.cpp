/*
 * Carries the search settings between the toolkit's controls and the logic object dialog_. OnInit
 * lets the logic prepare its state and copies it into the controls; OnOK copies the controls back
 * and closes the window only when the logic accepts them. In between, the two delimiter check
 * boxes and the browse button report to the logic at once and then show again what it may have
 * changed. Combo boxes go through ShowState and TakeState, mostly in loops over boxes_.
 */
#include "app/dialogs/search_env_dlg_window.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>

#include "dialogs/search_env_dlg.h"
#include "platform/wx/wx_text.h"
#include "res/resource_ids.h"
#include "res/string_table.h"

namespace {

void ShowState(wxComboBox* combo, const ComboBoxState& state) {
    combo->Clear();
    for (const std::string& item : state.items) combo->Append(Cp932ToWx(item));
    // The row is selected before the text is set, so that state.text has the last word where the
    // two differ. ChangeValue sends no text event.
    if (state.selected) combo->SetSelection(static_cast<int>(*state.selected));
    combo->ChangeValue(Cp932ToWx(state.text));
    combo->Enable(state.enabled);
}

void TakeState(const wxComboBox* combo, ComboBoxState& state) {
    const wxString text = combo->GetValue();
    const int selected = combo->GetSelection();
    // A row counts as picked only while the text still equals it. With row 2 reading "ab" selected
    // and the text then edited to "abc", the logic gets Type("abc") and not Pick(2).
    if (selected != wxNOT_FOUND && combo->GetString(selected) == text) {
        state.Pick(static_cast<std::size_t>(selected));
    } else {
        state.Type(WxToCp932WithGeta(text));
    }
}

}  // namespace

CSearchEnvDlgWindow::CSearchEnvDlgWindow(wxWindow* parent, CSearchEnvDlg& dialog)
    : CTemplateDialog(parent, SearchEnvDialog()),
      dialog_(dialog),
      boxes_{
          {Find<wxComboBox>(ids::kKwicDelimiterBox), &dialog_.DelimiterBox},
          {Find<wxComboBox>(ids::kKwicPosStartBox), &dialog_.KwicPosStartBox},
          {Find<wxComboBox>(ids::kItaijiPathBox), &dialog_.ItaijiPathBox},
          {Find<wxComboBox>(ids::kExceptEndBox), &dialog_.ExceptEndBox},
          {Find<wxComboBox>(ids::kExceptStartBox), &dialog_.ExceptStartBox},
          {Find<wxComboBox>(ids::kKwicPosEndBox), &dialog_.KwicPosEndBox},
          {Find<wxComboBox>(ids::kGrepDelimiterBox), &dialog_.GrepDelimiterBox},
          {Find<wxComboBox>(ids::kInputEncodingBox), &dialog_.InputEncodingBox},
      },
      grepDelimiter_(Find<wxComboBox>(ids::kGrepDelimiterBox)),
      newlineDelimiter_(Find<wxCheckBox>(ids::kNewlineDelimiterCheck)),
      useGrepDelimiter_(Find<wxCheckBox>(ids::kOwnDelimiterCheck)),
      ignoreBlanks_(Find<wxCheckBox>(ids::kIgnoreBlanksCheck)),
      regularExpression_(Find<wxCheckBox>(ids::kRegularExpressionCheck)),
      aozoraNotation_(Find<wxCheckBox>(ids::kAozoraNotationCheck)),
      kwicAllFiles_(Find<wxCheckBox>(ids::kKwicAllFilesCheck)) {
    Bind(wxEVT_INIT_DIALOG, &CSearchEnvDlgWindow::OnInit, this);
    Bind(wxEVT_BUTTON, &CSearchEnvDlgWindow::OnOK, this, wxID_OK);
    // The logic hears only that a click happened. ShowGrepDelimiterMode then sets both check boxes
    // from the logic's flags, so these decide what is shown, not the toolkit's own toggling.
    newlineDelimiter_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        dialog_.OnNewlineDelimiterClicked();
        ShowGrepDelimiterMode();
    });
    useGrepDelimiter_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        dialog_.OnUseGrepDelimiterClicked();
        ShowGrepDelimiterMode();
    });
    Bind(wxEVT_BUTTON, &CSearchEnvDlgWindow::OnBrowseVariantFile, this, ids::kBrowseVariantFileButton);
}

void CSearchEnvDlgWindow::OnBrowseVariantFile(wxCommandEvent&) {
    wxComboBox* box = Find<wxComboBox>(ids::kItaijiPathBox);
    wxFileDialog chooser(this, Utf8ToWx(strings::kVariantFileCaption), "", "",
                         Utf8ToWx(strings::kAllFilesFilter) + "|*", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    chooser.SetPath(box->GetValue());
    if (chooser.ShowModal() != wxID_OK) return;
    // A name with no CP932 form could not be opened through the setting; the box keeps its text.
    const std::optional<std::string> path = WxToCp932(chooser.GetPath());
    if (!path) return;
    // Text typed since the last transfer is in the control alone, so it goes to the logic before
    // the chosen path does. ShowState then overwrites the control with the result.
    TakeState(box, dialog_.ItaijiPathBox);
    dialog_.OnVariantFileChosen(*path);
    ShowState(box, dialog_.ItaijiPathBox);
}

void CSearchEnvDlgWindow::OnInit(wxInitDialogEvent&) {
    dialog_.OnInitDialog();
    for (const auto& [combo, state] : boxes_) ShowState(combo, *state);
    ignoreBlanks_->SetValue(dialog_.IgnoreBlanksChecked);
    regularExpression_->SetValue(dialog_.RegularExpressionChecked);
    aozoraNotation_->SetValue(dialog_.AozoraNotationChecked);
    kwicAllFiles_->SetValue(dialog_.KwicAllFilesChecked);
    ShowGrepDelimiterMode();
}

void CSearchEnvDlgWindow::OnOK(wxCommandEvent&) {
    // Everything is copied before dialog_.OnOK() looks at it. The two delimiter check boxes are
    // not read here, as the logic has followed each of their clicks.
    for (const auto& [combo, state] : boxes_) TakeState(combo, *state);
    dialog_.IgnoreBlanksChecked = ignoreBlanks_->GetValue();
    dialog_.RegularExpressionChecked = regularExpression_->GetValue();
    dialog_.AozoraNotationChecked = aozoraNotation_->GetValue();
    dialog_.KwicAllFilesChecked = kwicAllFiles_->GetValue();
    if (dialog_.OnOK()) EndModal(wxID_OK);
}

void CSearchEnvDlgWindow::ShowGrepDelimiterMode() {
    newlineDelimiter_->SetValue(dialog_.NewlineDelimiterChecked);
    useGrepDelimiter_->SetValue(dialog_.UseGrepDelimiterChecked);
    // Only the enabled state is touched: a full ShowState would replace text the user has typed
    // but the logic has not yet taken.
    grepDelimiter_->Enable(dialog_.GrepDelimiterBox.enabled);
}
