#include "app/help_window.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>

#include "platform/wx/font_faces.h"
#include "platform/wx/wx_message_box.h"
#include "platform/wx/wx_text.h"
#include "res/string_table.h"

namespace {

constexpr int kPointSize = 10;
CHelpWindow* shown = nullptr;

// Where the guide is installed: in help/ beside the program (its package), or in the project's
// docs/help/ beside the build tree the program was built in.
wxFileName GuidePath(bool inPackage) {
    const wxString folder = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    wxFileName path = inPackage ? wxFileName(folder + wxFILE_SEP_PATH + "help", "zanod-guide.txt")
                                : wxFileName(folder + wxFILE_SEP_PATH + ".." + wxFILE_SEP_PATH + "docs" +
                                                 wxFILE_SEP_PATH + "help",
                                             "zanod-guide.txt");
    path.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return path;
}

}  // namespace

void CHelpWindow::ShowGuide(wxWindow* owner) {
    if (shown != nullptr) {
        shown->Raise();
        return;
    }
    for (const bool inPackage : {true, false}) {
        wxFFile file(GuidePath(inPackage).GetFullPath(), "rb");
        wxString text;
        if (!file.IsOpened() || !file.ReadAll(&text, wxConvUTF8)) continue;
        shown = new CHelpWindow(owner, text);
        shown->Show();
        return;
    }
    ShowProgramMessage(owner, std::string(wxString::Format(Utf8ToWx(strings::kNoGuide), GuidePath(true).GetFullPath()).utf8_str()),
                       "");
}

CHelpWindow::CHelpWindow(wxWindow* owner, const wxString& text)
    : wxFrame(owner, wxID_ANY, Utf8ToWx(strings::kGuideTitle), wxDefaultPosition, wxSize(720, 560)) {
    auto* view = new wxTextCtrl(this, wxID_ANY, text, wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP);
    view->SetFont(JapaneseFont(kFixedGothic, kPointSize));
    view->SetInsertionPoint(0);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE) {
            Close();
            return;
        }
        event.Skip();
    });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        shown = nullptr;
        event.Skip();
    });
}
