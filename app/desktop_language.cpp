#include "app/desktop_language.h"

#include <wx/log.h>
#include <wx/translation.h>
#include <wx/uilocale.h>

void UseDesktopLanguage() {
    // A locale the system lacks is no error to show the user: the dialogs stay in English.
    wxLogNull quiet;
    wxUILocale::UseDefault();
    auto* translations = new wxTranslations;  // owned by the toolkit from here on
    wxTranslations::Set(translations);
    translations->AddStdCatalog();
}
