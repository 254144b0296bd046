#pragma once

#include "app/dialogs/template_dialog.h"

class wxRadioButton;
class wxTextCtrl;

class CJumpDlg;

// The window of dialog 146, "ジャンプ先指定", over its logic.
class CJumpDlgWindow final : public CTemplateDialog {
public:
    CJumpDlgWindow(wxWindow* parent, CJumpDlg& dialog);

private:
    void OnInit(wxInitDialogEvent& event);
    void OnOK(wxCommandEvent& event);
    void ShowCount();
    // Puts the focus in edit 1015 with its whole text selected when the logic asked for it.
    void FocusNumberIfAsked();
    void OnOptionClick(wxMouseEvent& event);
    // The logic's handler of the option button with this id, then what it asked for.
    void ChooseOption(int id);

    CJumpDlg& dialog_;
    wxRadioButton* lineRadio_;
    wxRadioButton* characterRadio_;
    wxTextCtrl* number_;
};
