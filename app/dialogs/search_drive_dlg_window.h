/*
 * A thin modal window: the values live in the referenced logic object, which must outlive it, and
 * the controls are the window's children, freed with it.
 */
#pragma once

#include "app/dialogs/template_dialog.h"

class wxCheckBox;
class wxComboBox;

class CSearchDriveDlg;

// The window of dialog 136, "検索ドライブ設定", over its logic.
class CSearchDriveDlgWindow final : public CTemplateDialog {
public:
    CSearchDriveDlgWindow(wxWindow* parent, CSearchDriveDlg& dialog);

private:
    void OnInit(wxInitDialogEvent& event);
    void OnDriveSelected(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    CSearchDriveDlg& dialog_;
    wxCheckBox* subDir_;
    wxCheckBox* case_;
    wxComboBox* drives_;
};
