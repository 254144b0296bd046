#include "app/view_scroll_bar.h"

// The control's scroll bars are the system's, shown as it decides: the toolkit's one way of
// keeping a bar shown (wxALWAYS_SHOW_SB) would keep the unused horizontal one shown as well.
void KeepVerticalScrollBarShown(wxWindow&) {}
