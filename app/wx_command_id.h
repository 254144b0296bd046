#pragma once

#include <wx/event.h>

// The toolkit takes menu and tool ids below 0x7FFF only, and the commands' numbers lie above
// 0x8000: each command goes by its number less 0x8000 inside the toolkit.
inline constexpr int kWxCommandOffset = 0x8000;

constexpr int WxCommandId(int command) { return command - kWxCommandOffset; }

// Runs action when the command comes from the menu, the toolbar or an accelerator.
template <class Action>
void BindCommand(wxEvtHandler& owner, int command, Action action) {
    owner.Bind(wxEVT_MENU, [action](wxCommandEvent&) { action(); }, WxCommandId(command));
}
