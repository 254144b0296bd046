#pragma once

#include <wx/frame.h>
#include <wx/menu.h>

// Builds menu 128 for the frame. The popups are the toolkit's menus. A menu-bar entry that is
// a command itself is a plain item of the bar: a click, its mnemonic or Enter sends its
// command to the frame, while passing over it, by the pointer or the arrow keys, only
// highlights it and shows its prompt in the status bar.
wxMenuBar* BuildMainMenuBar(wxFrame& frame, wxMenu*& fileMenu);
