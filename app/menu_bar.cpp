/*
 * Builds the menu bar from one table in two passes: entries with items become popups first, then
 * entries without items go in between them as plain commands. Both kinds take their status-bar
 * prompt from the same lookup.
 */
#include "app/menu_bar.h"

#include "app/menu_bar_command_entry.h"
#include "app/wx_command_id.h"
#include "platform/wx/wx_text.h"
#include "res/menu_128.h"
#include "res/string_table.h"

wxString MenuPrompt(int command) {
    return Utf8ToWx(PromptOf(command).prompt);
}

wxMenuBar* BuildMainMenuBar(wxFrame& frame, wxMenu*& fileMenu) {
    auto* menuBar = new wxMenuBar;
    for (const MenuBarEntrySpec& entry : MainMenu()) {
        if (entry.items.empty()) continue;
        auto* menu = new wxMenu;
        for (const MenuItemSpec& item : entry.items) {
            if (item.label.empty()) {
                menu->AppendSeparator();
                continue;
            }
            const int id = WxCommandId(item.command);
            menu->Append(id, Utf8ToWx(item.label), MenuPrompt(item.command),
                         item.check ? wxITEM_CHECK : item.radio ? wxITEM_RADIO : wxITEM_NORMAL);
            if (item.check) menu->Check(id, true);
            if (item.greyed) menu->Enable(id, false);
        }
        // Only the first popup is handed back, and only if the caller's pointer was null on entry.
        if (fileMenu == nullptr) fileMenu = menu;
        menuBar->Append(menu, Utf8ToWx(entry.label));
    }
    // The popups stand in the bar in their order; each command entry goes in at its place.
    int position = 0;
    for (const MenuBarEntrySpec& entry : MainMenu()) {
        if (entry.items.empty()) InsertCommandEntry(*menuBar, position, entry, frame);
        // Popups count too: for popup, command, popup the bar holds two popups, and the command
        // goes in at 1, between them.
        ++position;
    }
    return menuBar;
}
