#pragma once

#include <wx/frame.h>

// The user's guide (F1, Help > 使い方): a window of its own beside the main one with the guide's
// text, read from the file installed with the program (help/zanod-guide.txt beside it, or the
// project's docs/help beside its build). One window; asked again, it comes to the top.
class CHelpWindow final : public wxFrame {
public:
    // Shows the guide over owner, or says where it was looked for when there is none.
    static void ShowGuide(wxWindow* owner);

private:
    CHelpWindow(wxWindow* owner, const wxString& text);
};
