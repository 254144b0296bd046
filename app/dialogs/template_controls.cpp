/*
 * Turns a dialog template into toolkit controls, placed and sized. CreateTemplateControls sets the
 * font, puts the specs in order and has MakeOne create each control along with the least size it
 * needs. The template's layout is then computed from all these sizes together, and the resulting
 * boxes are applied to the windows. TemplateWindowId gives the controls their ids here and serves
 * the later lookup by template id, so both sides agree.
 */
#include "app/dialogs/template_controls.h"

#include <vector>

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "app/template_layout.h"
#include "platform/wx/font_faces.h"
#include "platform/wx/wx_text.h"
#include "res/resource_ids.h"
#include "res/zanod.xpm"

namespace {

// A combo box is one stop of Tab, its text, as the system's combo boxes are: GTK makes the
// button that opens its list a stop of its own. The list still opens by a click on the button,
// or by Alt+Down in the text.
#ifdef __WXGTK__
// The button lies among the box's parts, inside a box of their own.
void TakeArrowOutOfTabOrder(GtkWidget* widget) {
    if (GTK_IS_BUTTON(widget)) gtk_widget_set_can_focus(widget, FALSE);
    if (!GTK_IS_CONTAINER(widget) || GTK_IS_ENTRY(widget)) return;
    // forall also visits a container's internal children, which foreach would pass over.
    gtk_container_forall(
        GTK_CONTAINER(widget), [](GtkWidget* part, gpointer) { TakeArrowOutOfTabOrder(part); }, nullptr);
}
#endif

void KeepArrowOutOfTabOrder(wxComboBox& combo) {
#ifdef __WXGTK__
    TakeArrowOutOfTabOrder(combo.GetHandle());
#else
    (void)combo;
#endif
}

// A control that Tab passes over; a click still gives it the focus.
template <class Control>
class NoTabStop final : public Control {
public:
    using Control::Control;
    bool AcceptsFocusFromKeyboard() const override { return false; }
};

// NoTabStop inherits the constructors of Control, so both branches take the same arguments and the
// caller need not know which class it got.
template <class Control, class... Args>
Control* MakeControl(const ControlSpec& spec, Args&&... args) {
    if (spec.tabStop) return new Control(std::forward<Args>(args)...);
    return new NoTabStop<Control>(std::forward<Args>(args)...);
}

struct Made {
    wxWindow* window;
    // MakeOne gives 0 in a direction where it asks for nothing, such as the width of an edit.
    wxSize least;  // what the toolkit needs to draw it
};

Made MakeOne(wxWindow* parent, const ControlSpec& spec) {
    const wxWindowID id = TemplateWindowId(spec.id);
    const wxString text = Utf8ToWx(spec.text);
    switch (spec.kind) {
        case ControlKind::Label:
        case ControlKind::RightLabel: {
            const long align = spec.kind == ControlKind::RightLabel ? wxALIGN_RIGHT : wxALIGN_LEFT;
            // The label keeps the size the layout gives it instead of shrinking to its text,
            // without which right alignment would not show. Text too long for it ends in an
            // ellipsis.
            auto* label = new wxStaticText(parent, id, text, wxDefaultPosition, wxDefaultSize,
                                           align | wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
            return {label, label->GetBestSize()};
        }
        case ControlKind::Edit: {
            auto* edit = MakeControl<wxTextCtrl>(spec, parent, id, text);
            return {edit, wxSize(0, edit->GetBestSize().y)};
        }
        case ControlKind::DropDownCombo: {
            auto* combo = MakeControl<wxComboBox>(spec, parent, id, text, wxDefaultPosition, wxDefaultSize, 0,
                                                  nullptr, wxCB_DROPDOWN);
            KeepArrowOutOfTabOrder(*combo);
            return {combo, wxSize(0, combo->GetBestSize().y)};
        }
        case ControlKind::Icon: {
            auto* icon = new wxStaticBitmap(parent, id, wxBitmap(zanod_xpm));
            return {icon, icon->GetBestSize()};
        }
        case ControlKind::Button:
        case ControlKind::DefaultButton: {
            auto* button = MakeControl<wxButton>(spec, parent, id, text);
            if (spec.kind == ControlKind::DefaultButton) button->SetDefault();
            return {button, button->GetBestSize()};
        }
        case ControlKind::CheckBox: {
            auto* check = MakeControl<wxCheckBox>(spec, parent, id, text);
            return {check, check->GetBestSize()};
        }
        case ControlKind::RadioButton: {
            // wxRB_GROUP opens a new group, and the radio buttons created after it without the
            // style join it. Specs with groupStart true, false, true thus make a pair and the
            // start of a second group, so the creation order must stay that of the template.
            auto* radio = MakeControl<wxRadioButton>(spec, parent, id, text, wxDefaultPosition, wxDefaultSize,
                                                     spec.groupStart ? wxRB_GROUP : 0);
            return {radio, radio->GetBestSize()};
        }
        case ControlKind::GroupBox:
            return {new wxStaticBox(parent, id, text), wxSize(0, 0)};
    }
    return {nullptr, wxSize()};
}

}  // namespace

// The toolkit ties Enter, Esc and its standard button handling to wxID_OK and wxID_CANCEL, hence
// the mapping. Negative ids become wxID_ANY, for which the toolkit picks an id itself, so such a
// control cannot be looked up by its template id.
wxWindowID TemplateWindowId(int id) {
    if (id == ids::kOk) return wxID_OK;
    if (id == ids::kCancel) return wxID_CANCEL;
    return id < 0 ? wxID_ANY : id;
}

wxSize CreateTemplateControls(wxWindow* parent, const DialogSpec& dialog) {
    // The font comes first: the controls created below inherit it, which decides their best sizes,
    // and ConvertDialogToPixels derives its units from it.
    parent->SetFont(JapaneseFont(dialog.faceName, dialog.pointSize));
    std::vector<const ControlSpec*> order;
    for (const ControlSpec& spec : dialog.controls) {
        if (spec.kind == ControlKind::GroupBox) order.push_back(&spec);
    }
    for (const ControlSpec& spec : dialog.controls) {
        if (spec.kind != ControlKind::GroupBox) order.push_back(&spec);
    }
    std::vector<wxWindow*> windows;
    std::vector<template_layout::Item> items;
    for (const ControlSpec* spec : order) {
        const Made made = MakeOne(parent, *spec);
        windows.push_back(made.window);
        items.push_back(template_layout::ItemOf(*spec, made.least.x, made.least.y));
    }
    // The layout needs the least size of every control at once, so it runs after all are made.
    // Each axis is converted by itself, with the other coordinate at 0.
    const auto layout = template_layout::LayOut(
        items, dialog.width, dialog.height,
        [parent](int x) { return parent->ConvertDialogToPixels(wxPoint(x, 0)).x; },
        [parent](int y) { return parent->ConvertDialogToPixels(wxPoint(0, y)).y; });
    // windows and items were filled in step, and the boxes are read by the same index, so box i
    // belongs to window i.
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const template_layout::Box& box = layout.boxes[i];
        windows[i]->SetSize(box.x, box.y, box.width, box.height);
    }
    return wxSize(layout.width, layout.height);
}
