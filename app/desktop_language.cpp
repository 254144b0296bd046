#include "app/desktop_language.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>
#include <wx/uilocale.h>

void UseDesktopLanguage() {
    // A locale the system lacks is no error to show the user: the dialogs stay in English.
    wxLogNull quiet;
    wxUILocale::UseDefault();
    auto* translations = new wxTranslations;  // owned by the toolkit from here on
#ifdef __WXMSW__
    // zanod.exe carries both catalogs in its resources (res/windows/program.rc.in): found
    // wherever the program is started from, with no files beside it.
    translations->SetLoader(new wxResourceTranslationsLoader);
#else
    // Installed, the catalogs are in the system's locale folder, which the toolkit searches; in
    // the build tree, the program's own is in locale/ beside the program.
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(
        wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath() + wxS("/locale"));
#endif
    wxTranslations::Set(translations);
    translations->AddStdCatalog();
    translations->AddCatalog(wxS("zanod"));
}
