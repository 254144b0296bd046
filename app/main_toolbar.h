#pragma once

#include <wx/aui/auibar.h>
#include <wx/frame.h>

// Toolbar 128 for the frame's docking layout: its gripper drags it off to float and docks it
// again on any side, where it turns to run along that side. While the pointer is over a
// button, the button's prompt shows in the frame's status bar.
wxAuiToolBar* CreateMainToolbar(wxFrame& frame);
