#include "app/version_info_dlg.h"

#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "platform/wx/font_faces.h"
#include "platform/wx/wx_text.h"
#include "res/dialog_templates.h"
#include "res/zanod.xpm"

CVersionInfoDlg::CVersionInfoDlg(wxWindow* parent) {
    const DialogSpec& dialog = VersionInfoDialog();
    Create(parent, wxID_ANY, Utf8ToWx(dialog.caption), wxDefaultPosition, wxDefaultSize,
           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    SetFont(JapaneseFont(dialog.faceName, dialog.pointSize));
    for (const ControlSpec& spec : dialog.controls) {
        const wxPoint position = ConvertDialogToPixels(wxPoint(spec.x, spec.y));
        const wxSize size = ConvertDialogToPixels(wxSize(spec.width, spec.height));
        switch (spec.kind) {
            case ControlKind::Icon:
                new wxStaticBitmap(this, wxID_ANY, wxBitmap(zanod_xpm), position);
                break;
            case ControlKind::Label:
            case ControlKind::RightLabel:
                new wxStaticText(this, wxID_ANY, Utf8ToWx(spec.text), position, size);
                break;
            case ControlKind::DefaultButton: {
                auto* ok = new wxButton(this, wxID_OK, Utf8ToWx(spec.text), position, size);
                ok->SetDefault();
                ok->SetFocus();
                break;
            }
            case ControlKind::Edit:
            case ControlKind::DropDownCombo:
                break;
        }
    }
    SetClientSize(ConvertDialogToPixels(wxSize(dialog.width, dialog.height)));
    SetEscapeId(wxID_OK);
    CentreOnParent();
}
