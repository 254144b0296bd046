#include "app/directory_list_drop_down.h"

// The box is the system's own drop-down combo box: its list is a list window already, and its
// highlight follows the pointer and the arrow keys as the system has it.
void DropDownAsList(wxComboBox&) {}
void HighlightFirstRow(wxComboBox&) {}
