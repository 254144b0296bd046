#include "app/dialogs/search_drive_dlg_window.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>

#include "dialogs/search_drive_dlg.h"
#include "platform/wx/wx_text.h"

namespace {

constexpr int kSubDirCheck = 1003;
constexpr int kCaseCheck = 1004;
constexpr int kDriveCombo = 104;

}  // namespace

CSearchDriveDlgWindow::CSearchDriveDlgWindow(wxWindow* parent, CSearchDriveDlg& dialog)
    : CTemplateDialog(parent, "検索ドライブ設定", 187, 93), dialog_(dialog) {
    AddButton(wxID_OK, "OK", {130, 7, 50, 14});
    AddButton(wxID_CANCEL, "ｷｬﾝｾﾙ", {130, 24, 50, 14});
    subDir_ = AddCheckBox(kSubDirCheck, {16, 10, 8, 8});
    case_ = AddCheckBox(kCaseCheck, {16, 24, 8, 8});
    AddLabel("大文字/小文字を区別", {30, 24, 70, 12});
    AddLabel("サブディレクトリの検索", {30, 10, 72, 10});
    AddLabel("検索ドライブ", {18, 48, 66, 12});
    drives_ = AddComboBox(kDriveCombo, {18, 62, 71, 55});

    Bind(wxEVT_INIT_DIALOG, &CSearchDriveDlgWindow::OnInit, this);
    Bind(wxEVT_BUTTON, &CSearchDriveDlgWindow::OnOK, this, wxID_OK);
    drives_->Bind(wxEVT_COMBOBOX, &CSearchDriveDlgWindow::OnDriveSelected, this);
}

void CSearchDriveDlgWindow::OnInit(wxInitDialogEvent&) {
    dialog_.OnInitDialog();
    subDir_->SetValue(dialog_.SubDirChecked);
    case_->SetValue(dialog_.CaseChecked);
    for (const SearchDrive& drive : dialog_.DriveEntries) drives_->Append(Cp932ToWx(drive.entry));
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
    if (dialog_.OnOK()) EndModal(wxID_OK);
}
