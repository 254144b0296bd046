#include "app/dialogs/template_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/wx/font_faces.h"
#include "platform/wx/wx_text.h"

namespace {

constexpr int kTemplatePointSize = 9;

}  // namespace

CTemplateDialog::CTemplateDialog(wxWindow* parent, std::string_view caption, int width, int height)
    : wxDialog(parent, wxID_ANY, Utf8ToWx(caption), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX) {
    SetFont(JapaneseFont(kProportionalGothic, kTemplatePointSize));
    SetClientSize(ConvertDialogToPixels(wxSize(width, height)));
    CentreOnParent();
}

wxPoint CTemplateDialog::Position(Box box) const { return ConvertDialogToPixels(wxPoint(box.x, box.y)); }

wxSize CTemplateDialog::Size(Box box) const { return ConvertDialogToPixels(wxSize(box.width, box.height)); }

wxButton* CTemplateDialog::AddButton(int id, std::string_view text, Box box) {
    auto* button = new wxButton(this, id, Utf8ToWx(text), Position(box), Size(box));
    if (id == wxID_OK) button->SetDefault();
    return button;
}

void CTemplateDialog::AddLabel(std::string_view text, Box box) {
    new wxStaticText(this, wxID_ANY, Utf8ToWx(text), Position(box), Size(box), wxST_NO_AUTORESIZE);
}

void CTemplateDialog::AddGroupBox(std::string_view text, Box box) {
    new wxStaticBox(this, wxID_ANY, Utf8ToWx(text), Position(box), Size(box));
}

wxCheckBox* CTemplateDialog::AddCheckBox(int id, Box box) {
    // The toolkit draws its box no smaller than the theme's.
    auto* check = new wxCheckBox(this, id, wxString(), Position(box));
    wxSize size = Size(box);
    size.IncTo(check->GetBestSize());
    check->SetSize(size);
    return check;
}

wxRadioButton* CTemplateDialog::AddRadioButton(int id, std::string_view text, Box box, bool firstOfGroup) {
    return new wxRadioButton(this, id, Utf8ToWx(text), Position(box), Size(box), firstOfGroup ? wxRB_GROUP : 0);
}

wxTextCtrl* CTemplateDialog::AddEdit(int id, Box box) {
    return new wxTextCtrl(this, id, wxString(), Position(box), Size(box));
}

wxComboBox* CTemplateDialog::AddComboBox(int id, Box box) {
    return new wxComboBox(this, id, wxString(), Position(box), wxSize(Size(box).x, -1), 0, nullptr,
                          wxCB_DROPDOWN);
}
