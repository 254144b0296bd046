#pragma once

#include <wx/dialog.h>

#include "app/dialogs/template_controls.h"

// A modal dialog made from its template (res/dialog_templates.h), its controls laid out as
// CreateTemplateControls does. Buttons 1 and 2 are OK and Cancel, so Enter and Esc work as
// they should.
class CTemplateDialog : public wxDialog {
protected:
    CTemplateDialog(wxWindow* parent, const DialogSpec& dialog);

    // The control with the template's id.
    template <class Control>
    Control* Find(int id) {
        return TemplateControl<Control>(this, id);
    }
};
