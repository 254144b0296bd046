/*
 * Builds the controls, fits the client area to the size they take, and centres the window last,
 * when its size is final.
 */
#include "app/dialogs/template_dialog.h"

#include "platform/wx/wx_text.h"

CTemplateDialog::CTemplateDialog(wxWindow* parent, const DialogSpec& dialog)
    : wxDialog(parent, wxID_ANY, Utf8ToWx(dialog.caption), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX) {
    SetClientSize(CreateTemplateControls(this, dialog));
    CentreOnParent();
}
