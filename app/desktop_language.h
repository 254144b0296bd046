#pragma once

// Sets the program up in the desktop's language ($LANG and its kin): the C library's locale and
// the translations of the toolkit's own dialogs (wxWidgets' catalog; GTK's follow the locale) and
// of the framework's texts it lacks (the program's catalog, res/po/); on Windows both catalogs
// come from the program's resources.
// Without the locale on the system, or without a catalog, the toolkit stays in English.
void UseDesktopLanguage();
