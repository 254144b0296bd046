#pragma once

#include <wx/frame.h>

#include "platform/program_location.h"

// The user's guide (F1, Help > 使い方): a window of its own beside the main one with the guide's
// text, read from the file installed with the program (UserGuidePath: help/ beside it on
// Windows, share/zanod/help/ on Linux, the project's docs/help for its build). One window; asked
// again, it comes to the top.
class CHelpWindow final : public wxFrame {
public:
    // Shows the guide over owner, or says where it was looked for when there is none.
    static void ShowGuide(wxWindow* owner, const ProgramLocation& program);

private:
    CHelpWindow(wxWindow* owner, const wxString& text);
};
