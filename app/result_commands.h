#pragma once

#include <functional>

#include <wx/frame.h>

#include "frame/main_frame.h"

// The commands on the hits of the current result: the sort menu's orders, the one in use
// checked and all of them greyed while there is no KWIC result to sort; File > export, which
// writes the hits to a file the user names, as TSV or CSV in UTF-8 or Shift-JIS; and the counts
// in the status bar as each search ends. sorted is called once a sort has written the result anew.
void BindResultCommands(wxFrame& window, CMainFrame& frame, std::function<void()> sorted);
