#pragma once

#include <string_view>

#include <wx/dialog.h>

class wxButton;
class wxCheckBox;
class wxComboBox;
class wxRadioButton;
class wxTextCtrl;

// A modal dialog laid out as its template: positions and sizes in dialog units of the
// template's face, "ＭＳ Ｐゴシック" 9 point. Controls are made in template order, which is
// their tab order; buttons 1 and 2 are OK and Cancel, so Enter and Esc work as they should.
class CTemplateDialog : public wxDialog {
protected:
    // x, y, width and height in dialog units.
    struct Box {
        int x, y, width, height;
    };

    CTemplateDialog(wxWindow* parent, std::string_view caption, int width, int height);

    // Texts are UTF-8. The OK button (wxID_OK) is the default push button.
    wxButton* AddButton(int id, std::string_view text, Box box);
    void AddLabel(std::string_view text, Box box);
    // A group box draws under the controls it frames only when it is made before them.
    void AddGroupBox(std::string_view text, Box box);
    // A check box too small for its own text: the label beside it says what it is.
    wxCheckBox* AddCheckBox(int id, Box box);
    wxRadioButton* AddRadioButton(int id, std::string_view text, Box box, bool firstOfGroup);
    wxTextCtrl* AddEdit(int id, Box box);
    // A drop-down combo box with an edit field; the box's height is that of its open list,
    // the list keeps the order its items are given in.
    wxComboBox* AddComboBox(int id, Box box);

private:
    wxPoint Position(Box box) const;
    wxSize Size(Box box) const;
};
