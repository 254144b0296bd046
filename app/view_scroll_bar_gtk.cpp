/*
 * Makes the vertical bar permanent through GTK's scroll policy, if the view's widget is a scrolled
 * window.
 */
#include "app/view_scroll_bar.h"

#include <gtk/gtk.h>

void KeepVerticalScrollBarShown(wxWindow& view) {
    GtkWidget* widget = view.GetHandle();
    if (!GTK_IS_SCROLLED_WINDOW(widget)) return;
    GtkScrolledWindow* window = GTK_SCROLLED_WINDOW(widget);
    GtkPolicyType horizontal = GTK_POLICY_AUTOMATIC;
    // GTK sets both policies in one call, so the horizontal one is read first and handed back.
    gtk_scrolled_window_get_policy(window, &horizontal, nullptr);
    gtk_scrolled_window_set_policy(window, horizontal, GTK_POLICY_ALWAYS);
}
