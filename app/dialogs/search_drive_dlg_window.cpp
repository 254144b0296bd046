/*
 * Passes values between three controls and the logic object, which makes the decisions. OnInit
 * lets the logic prepare its state and then copies it into the controls. A drive picked in the
 * combo goes back to the logic at once, while the check boxes are read only in OnOK.
 */
#include "app/dialogs/search_drive_dlg_window.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>

#include "dialogs/search_drive_dlg.h"
#include "platform/wx/wx_text.h"
#include "res/resource_ids.h"

CSearchDriveDlgWindow::CSearchDriveDlgWindow(wxWindow* parent, CSearchDriveDlg& dialog)
    : CTemplateDialog(parent, SearchDriveDialog()),
      dialog_(dialog),
      subDir_(Find<wxCheckBox>(ids::kSubDirCheck)),
      case_(Find<wxCheckBox>(ids::kCaseCheck)),
      drives_(Find<wxComboBox>(ids::kDriveCombo)) {

    Bind(wxEVT_INIT_DIALOG, &CSearchDriveDlgWindow::OnInit, this);
    Bind(wxEVT_BUTTON, &CSearchDriveDlgWindow::OnOK, this, wxID_OK);
    drives_->Bind(wxEVT_COMBOBOX, &CSearchDriveDlgWindow::OnDriveSelected, this);
}

void CSearchDriveDlgWindow::OnInit(wxInitDialogEvent&) {
    dialog_.OnInitDialog();
    subDir_->SetValue(dialog_.SubDirChecked);
    case_->SetValue(dialog_.CaseChecked);
    for (const SearchDrive& drive : dialog_.DriveEntries) drives_->Append(Cp932ToWx(drive.entry));
    // Rows were appended in the order of DriveEntries, so a row number serves directly as
    // SelectedDrive, here and in OnDriveSelected.
    if (dialog_.SelectedDrive) drives_->SetSelection(static_cast<int>(*dialog_.SelectedDrive));
}

void CSearchDriveDlgWindow::OnDriveSelected(wxCommandEvent&) {
    const int selected = drives_->GetSelection();
    if (selected == wxNOT_FOUND) return;
    dialog_.SelectedDrive = static_cast<std::size_t>(selected);
    dialog_.OnDriveSelectionChange();
}

void CSearchDriveDlgWindow::OnOK(wxCommandEvent&) {
    dialog_.SubDirChecked = subDir_->GetValue();
    dialog_.CaseChecked = case_->GetValue();
    // When the logic refuses, the window stays open with the controls as the user left them.
    if (dialog_.OnOK()) EndModal(wxID_OK);
}
