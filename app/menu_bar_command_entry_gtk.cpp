#include "app/menu_bar_command_entry.h"

#include <gtk/gtk.h>

#include <string>
#include <string_view>

#include "app/wx_command_id.h"

namespace {

// A label with "&" before its mnemonic, as GTK writes it: "_" before the mnemonic, "__" for a
// "_" of the text.
std::string GtkMnemonicLabel(std::string_view label) {
    std::string gtk;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '_') {
            gtk += "__";
        } else if (label[i] == '&' && i + 1 < label.size() && label[i + 1] == '&') {
            gtk += '&';
            ++i;
        } else {
            gtk += label[i] == '&' ? '_' : label[i];
        }
    }
    return gtk;
}

struct CommandEntry {
    wxFrame* frame;
    int command;
    wxString prompt;
};

void OnCommandEntryActivate(GtkMenuItem*, gpointer data) {
    const auto* entry = static_cast<const CommandEntry*>(data);
    wxCommandEvent chosen(wxEVT_MENU, WxCommandId(entry->command));
    chosen.SetEventObject(entry->frame);
    entry->frame->ProcessWindowEvent(chosen);
}

// The status bar follows the highlight as it does over the popups' items: the frame keeps the
// text that the prompt replaces and puts it back when the highlight moves on.
void OnCommandEntrySelect(GtkMenuItem*, gpointer data) {
    const auto* entry = static_cast<const CommandEntry*>(data);
    entry->frame->DoGiveHelp(entry->prompt, true);
}

void OnCommandEntryDeselect(GtkMenuItem*, gpointer data) {
    static_cast<const CommandEntry*>(data)->frame->DoGiveHelp(wxString(), false);
}

// GTK's bar leaves an item without a popup highlighted when the button comes up soon after it
// went down, as it leaves a popup open; a command entry is chosen by that click.
gboolean OnCommandEntryButtonRelease(GtkWidget* item, GdkEventButton* event, gpointer) {
    GtkWidget* bar = gtk_widget_get_parent(item);
    // The item hears the release of a press on it wherever the pointer went meanwhile.
    GtkAllocation area;
    gtk_widget_get_allocation(item, &area);
    const bool over = event->x >= 0 && event->y >= 0 && event->x < area.width && event->y < area.height;
    if (!over || !GTK_IS_MENU_SHELL(bar)) return FALSE;
    gtk_menu_shell_activate_item(GTK_MENU_SHELL(bar), item, TRUE);
    return TRUE;
}

void FreeCommandEntry(gpointer data, GClosure*) { delete static_cast<CommandEntry*>(data); }

}  // namespace

// The entry as an item of the bar itself, without a popup: GTK then activates it only when it
// is chosen, and selects it when the highlight passes.
void InsertCommandEntry(wxMenuBar& menuBar, int position, const MenuBarEntrySpec& spec, wxFrame& frame) {
    // An entry with empty text would not show at all; a blank keeps its place.
    const std::string label = spec.label.empty() ? std::string(" ") : GtkMnemonicLabel(spec.label);
    GtkWidget* item = gtk_menu_item_new_with_mnemonic(label.c_str());
    auto* entry = new CommandEntry{&frame, spec.command, MenuPrompt(spec.command)};
    g_signal_connect_data(item, "activate", G_CALLBACK(OnCommandEntryActivate), entry, FreeCommandEntry,
                          GConnectFlags(0));
    g_signal_connect(item, "button-release-event", G_CALLBACK(OnCommandEntryButtonRelease), nullptr);
    g_signal_connect(item, "select", G_CALLBACK(OnCommandEntrySelect), entry);
    g_signal_connect(item, "deselect", G_CALLBACK(OnCommandEntryDeselect), entry);
    gtk_widget_show(item);
    gtk_menu_shell_insert(GTK_MENU_SHELL(menuBar.GetHandle()), item, position);
}
