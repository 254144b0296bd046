#include "app/menu_bar.h"

#include <wx/frame.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "app/wx_command_id.h"
#include "platform/wx/wx_text.h"
#include "res/menu_128.h"
#include "res/string_table.h"

namespace {

wxString HelpOf(int command) { return Utf8ToWx(PromptOf(command).prompt); }

void CloseMenus(wxMenuBar& menuBar) {
#ifdef __WXGTK__
    gtk_menu_shell_deactivate(GTK_MENU_SHELL(menuBar.GetHandle()));
#else
    (void)menuBar;
#endif
}

}  // namespace

wxMenuBar* BuildMainMenuBar(std::map<wxMenu*, int>& commandEntries, wxMenu*& fileMenu) {
    auto* menuBar = new wxMenuBar;
    for (const MenuBarEntrySpec& entry : MainMenu()) {
        auto* menu = new wxMenu;
        for (const MenuItemSpec& item : entry.items) {
            if (item.label.empty()) {
                menu->AppendSeparator();
                continue;
            }
            const int id = WxCommandId(item.command);
            menu->Append(id, Utf8ToWx(item.label), HelpOf(item.command),
                         item.check ? wxITEM_CHECK : wxITEM_NORMAL);
            if (item.check) menu->Check(id, true);
            if (item.greyed) menu->Enable(id, false);
        }
        if (entry.items.empty()) commandEntries[menu] = entry.command;
        if (fileMenu == nullptr && !entry.items.empty()) fileMenu = menu;
        // An entry with empty text would not show at all; a blank keeps its place.
        menuBar->Append(menu, entry.label.empty() ? wxString(" ") : Utf8ToWx(entry.label));
    }
    return menuBar;
}

void BindCommandMenuEntries(wxFrame& frame, const std::map<wxMenu*, int>& commandEntries) {
    frame.Bind(wxEVT_MENU_OPEN, [&frame, commandEntries](wxMenuEvent& event) {
        event.Skip();
        const auto found = commandEntries.find(event.GetMenu());
        if (found == commandEntries.end()) return;
        const int command = found->second;
        // Not inside the toolkit's opening of the popup, which does not survive it: once that
        // is over, the popup is closed and the command runs with the menus let go.
        frame.CallAfter([&frame, command] {
            if (wxMenuBar* menuBar = frame.GetMenuBar()) CloseMenus(*menuBar);
            wxCommandEvent chosen(wxEVT_MENU, WxCommandId(command));
            chosen.SetEventObject(&frame);
            frame.ProcessWindowEvent(chosen);
        });
    });
}
