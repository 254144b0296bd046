#include "app/dialogs/jump_dlg_window.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "dialogs/jump_dlg.h"
#include "platform/wx/wx_text.h"
#include "res/resource_ids.h"

CJumpDlgWindow::CJumpDlgWindow(wxWindow* parent, CJumpDlg& dialog)
    : CTemplateDialog(parent, JumpDialog()),
      dialog_(dialog),
      lineRadio_(Find<wxRadioButton>(ids::kLineRadio)),
      characterRadio_(Find<wxRadioButton>(ids::kCharacterRadio)),
      number_(Find<wxTextCtrl>(ids::kNumberEdit)) {

    Bind(wxEVT_INIT_DIALOG, &CJumpDlgWindow::OnInit, this);
    Bind(wxEVT_BUTTON, &CJumpDlgWindow::OnOK, this, wxID_OK);
    // Handlers are bound with the dialog as their sink, so that the toolkit drops them with
    // it: GTK turns the other button of the pair on while it destroys them.
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent& event) { ChooseOption(event.GetId()); }, ids::kLineRadio);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent& event) { ChooseOption(event.GetId()); }, ids::kCharacterRadio);
    // A click on the option that is already on changes nothing the toolkit reports, yet it too
    // sends the focus back to the number, once the click is done.
    for (wxRadioButton* radio : {lineRadio_, characterRadio_}) {
        radio->Bind(wxEVT_LEFT_UP, &CJumpDlgWindow::OnOptionClick, this);
    }
}

void CJumpDlgWindow::OnOptionClick(wxMouseEvent& event) {
    event.Skip();
    CallAfter(&CJumpDlgWindow::ChooseOption, event.GetId());
}

void CJumpDlgWindow::ChooseOption(int id) {
    if (id == ids::kLineRadio) {
        dialog_.OnLineRadio();
    } else {
        dialog_.OnCharacterRadio();
    }
    ShowCount();
    FocusNumberIfAsked();
}

void CJumpDlgWindow::OnInit(wxInitDialogEvent&) {
    dialog_.OnInitDialog();
    number_->ChangeValue(Cp932ToWx(dialog_.NumberText));
    ShowCount();
    FocusNumberIfAsked();
}

void CJumpDlgWindow::OnOK(wxCommandEvent&) {
    dialog_.NumberText = WxToCp932WithGeta(number_->GetValue());
    if (dialog_.OnOK()) {
        EndModal(wxID_OK);
        return;
    }
    FocusNumberIfAsked();
}

void CJumpDlgWindow::ShowCount() {
    lineRadio_->SetValue(dialog_.LineRadioOn);
    characterRadio_->SetValue(dialog_.CharacterRadioOn);
}

void CJumpDlgWindow::FocusNumberIfAsked() {
    if (!dialog_.TakeNumberFocusRequest()) return;
    number_->SetFocus();
    number_->SelectAll();
}
