/*
 * Reads the guide as UTF-8 and shows it read-only in a frame, keeping at most one open. The
 * file-level pointer shown links the two halves: ShowGuide sets it and the frame's close handler
 * clears it.
 */
#include "app/help_window.h"

#include <wx/ffile.h>
#include <wx/textctrl.h>

#include "frame/shipped_files.h"
#include "platform/native_path.h"
#include "platform/wx/font_faces.h"
#include "platform/wx/wx_message_box.h"
#include "platform/wx/wx_text.h"
#include "res/string_table.h"

namespace {

constexpr int kPointSize = 10;
CHelpWindow* shown = nullptr;

}  // namespace

void CHelpWindow::ShowGuide(wxWindow* owner, const ProgramLocation& program) {
    if (shown != nullptr) {
        shown->Raise();
        return;
    }
    const wxString path = wxString::FromUTF8(NativePath(UserGuidePath(program).value_or("zanod-guide.txt")));
    wxFFile file(path, "rb");
    wxString text;
    // A file that opens but cannot be read ends in the same message as a missing one.
    if (file.IsOpened() && file.ReadAll(&text, wxConvUTF8)) {
        shown = new CHelpWindow(owner, text);
        shown->Show();
        return;
    }
    ShowProgramMessage(owner, std::string(wxString::Format(Utf8ToWx(strings::kNoGuide), path).utf8_str()), "");
}

CHelpWindow::CHelpWindow(wxWindow* owner, const wxString& text)
    : wxFrame(owner, wxID_ANY, Utf8ToWx(strings::kGuideTitle), wxDefaultPosition, wxSize(720, 560)) {
    auto* view = new wxTextCtrl(this, wxID_ANY, text, wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP);
    view->SetFont(JapaneseFont(kFixedGothic, kPointSize));
    view->SetInsertionPoint(0);
    // The hook sees Esc before the focused text control does; other keys are skipped on to it.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE) {
            Close();
            return;
        }
        event.Skip();
    });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        // Without this the next ShowGuide would raise a destroyed window. Skip() then lets the
        // default handler destroy the frame.
        shown = nullptr;
        event.Skip();
    });
}
