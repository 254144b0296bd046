#pragma once

#include <map>

#include <wx/menu.h>

// Builds menu 128. A menu-bar entry that is a command itself has no popup in the toolkit's
// menus: it gets an empty one, and opening it runs the command (see CommandMenuEntries).
wxMenuBar* BuildMainMenuBar(std::map<wxMenu*, int>& commandEntries, wxMenu*& fileMenu);

// Makes the command entries of a menu bar work: when such an entry's empty popup opens, the
// popup is closed at once and the command is sent to the frame, as if it were a menu item.
void BindCommandMenuEntries(wxFrame& frame, const std::map<wxMenu*, int>& commandEntries);
