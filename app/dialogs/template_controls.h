#pragma once

#include <wx/window.h>

#include "res/dialog_templates.h"

// Makes a template's controls on parent at the template's font: group boxes first, so that
// they draw under what they frame, then the others in template order, which is their tab
// order. A control whose template has no tab stop is passed over by Tab. The controls are
// laid out so that none that the toolkit draws larger than its template covers another
// (see app/template_layout.h). Returns the client size the template takes.
wxSize CreateTemplateControls(wxWindow* parent, const DialogSpec& dialog);

// The window id of a template's control id: 1 and 2 are the toolkit's OK and Cancel.
wxWindowID TemplateWindowId(int id);

// The control with the template's id; the template must hold one of that type.
template <class Control>
Control* TemplateControl(wxWindow* parent, int id) {
    return wxStaticCast(parent->FindWindow(TemplateWindowId(id)), Control);
}
