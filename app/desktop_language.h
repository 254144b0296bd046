#pragma once

// Sets the program up in the desktop's language ($LANG and its kin): the C library's locale and
// the translations of the toolkit's own dialogs (wxWidgets' catalog; GTK's follow the locale).
// Without the locale on the system, or without a catalog, the toolkit stays in English.
void UseDesktopLanguage();
