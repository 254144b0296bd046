#pragma once

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/string.h>

#include "res/menu_128.h"

// A menu-bar entry that is a command itself, in the toolkit's own way (menu_bar_command_entry_
// gtk.cpp, _msw.cpp): inserted into the bar at position, it sends its command to the frame when
// it is chosen, and shows its prompt in the status bar while it is highlighted.
void InsertCommandEntry(wxMenuBar& menuBar, int position, const MenuBarEntrySpec& spec, wxFrame& frame);

// The status bar's prompt of a command.
wxString MenuPrompt(int command);
