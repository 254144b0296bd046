#include "app/directory_list_drop_down.h"

#include <gtk/gtk.h>

// The directory list drops down as a list window, as a drop-down combo box of the system does,
// instead of GTK's usual menu: the list opens when the box gains the focus, a moment after that
// input event, and a GTK menu wants the input event that opened it.
void DropDownAsList(wxComboBox& combo) {
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css, "combobox { -GtkComboBox-appears-as-list: true; }", -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(combo.GetHandle()), GTK_STYLE_PROVIDER(css),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);
}

// An opened list with no chosen row shows its first row highlighted, so that Enter chooses it
// and the arrow keys move on from it.
void HighlightFirstRow(wxComboBox& combo) {
    if (combo.GetSelection() != wxNOT_FOUND || combo.IsListEmpty()) return;
    // The list window's tree view is reached through its accessible object, the one way GTK
    // hands it out.
    AtkObject* list = gtk_combo_box_get_popup_accessible(GTK_COMBO_BOX(combo.GetHandle()));
    GtkWidget* view = GTK_IS_ACCESSIBLE(list) ? gtk_accessible_get_widget(GTK_ACCESSIBLE(list)) : nullptr;
    if (!GTK_IS_TREE_VIEW(view)) return;
    GtkTreePath* first = gtk_tree_path_new_first();
    gtk_tree_view_set_cursor(GTK_TREE_VIEW(view), first, nullptr, FALSE);
    gtk_tree_path_free(first);
}
