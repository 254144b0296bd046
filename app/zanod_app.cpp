#include "app/zanod_app.h"

#include <csignal>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/desktop_language.h"
#include "app/main_window.h"
#include "app/startup_picture_wnd.h"
#include "platform/wx/wx_text.h"
#include "res/string_table.h"

namespace {

#ifdef __UNIX__
// Run by the toolkit's loop once the signal has come, not in the signal handler itself: the
// window closes as at File > Exit, saving the settings, without asking about the document
// (the desktop logging out, a shutdown).
void CloseOnSignal(int) {
    if (wxWindow* window = wxTheApp->GetTopWindow()) window->Close(true);
}
#endif

}  // namespace

bool CZanodApp::OnInit() {
#ifdef __UNIX__
    for (const int signalNumber : {SIGTERM, SIGHUP}) SetSignalHandler(signalNumber, CloseOnSignal);
#endif
    UseDesktopLanguage();
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i].utf8_str());
    const CommandLine commandLine = ParseCommandLine(args);
    CStartupPictureWnd::SetSplashAllowed(commandLine.showSplash);
    SetAppDisplayName(Utf8ToWx(strings::kAppTitle));

    auto* window = new CMainWindow;
    window->OnCreated();
    if (commandLine.file && !window->OpenDocument(wxString::FromUTF8(*commandLine.file))) {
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
