#pragma once

#include <wx/window.h>

// The view's vertical scroll bar, each toolkit in its own way (view_scroll_bar_gtk.cpp, _msw.cpp).

// Keeps the bar shown, greyed while the text fits the window: a bar that comes when a result
// grows past the window and goes when the next search empties it has the toolkit lay the window
// out anew and paint all of it once more, twice a search.
void KeepVerticalScrollBarShown(wxWindow& view);
