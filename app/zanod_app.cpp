/*
 * Starts the program: language, command line, then the main window, whose document is opened
 * before it is shown. From then on FilterEvent lets the splash screen look at events ahead of
 * their handlers.
 */
#include "app/zanod_app.h"

#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/desktop_language.h"
#include "app/main_window.h"
#include "app/startup_picture_wnd.h"
#include "platform/wx/wx_text.h"
#include "res/string_table.h"

bool CZanodApp::OnInit() {
    UseDesktopLanguage();
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i].utf8_str());
    const CommandLine commandLine = ParseCommandLine(args);
    CStartupPictureWnd::SetSplashAllowed(commandLine.showSplash);
    SetAppDisplayName(Utf8ToWx(strings::kAppTitle));

    auto* window = new CMainWindow;
    window->OnCreated();
    if (commandLine.file && !window->OpenDocument(wxString::FromUTF8(*commandLine.file))) {
        // False ends the program before its event loop starts, so the window, not yet shown, is
        // taken down here.
        window->Destroy();
        return false;
    }
    window->Show();
    // Over the shown window: a splash whose owner is not mapped yet would not show under GTK.
    CStartupPictureWnd::OpenSplash(window);
    return true;
}

int CZanodApp::FilterEvent(wxEvent& event) {
    CStartupPictureWnd::FilterSplashInput(event);
    return Event_Skip;
}

wxIMPLEMENT_APP(CZanodApp);
