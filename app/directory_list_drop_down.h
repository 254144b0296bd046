#pragma once

#include <wx/combobox.h>

// The search bar's directory list drops down as the system's drop-down combo box does, each
// toolkit in its own way (directory_list_drop_down_gtk.cpp, _msw.cpp).

// Makes the box drop its list down as a list window.
void DropDownAsList(wxComboBox& combo);
// An opened list with no chosen row shows its first row highlighted, so that Enter chooses it
// and the arrow keys move on from it.
void HighlightFirstRow(wxComboBox& combo);
