#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <wx/msgdlg.h>
#include <wx/window.h>
#ifdef __WXMSW__
// After the box's base class (wx/msgdlg.h), which it needs declared.
#include <wx/generic/msgdlgg.h>
#endif

#include "platform/message_reporter.h"

// The message boxes of the program, centred over their window with wxCENTRE. On Windows the
// toolkit's own: the system's (a task dialog, or a message box) stands where the system puts it,
// at times at the top left of the desktop rather than over its window.
#ifdef __WXMSW__
using ProgramMessageDialog = wxGenericMessageDialog;
#else
using ProgramMessageDialog = wxMessageDialog;
#endif

// Modal message boxes with an OK button, owned by a window of the program.
//
// When $ZANOD_MESSAGE_LOG names a file, every message shown is also appended to it as one
// UTF-8 line "CAPTION: TEXT", so that a test driving the real window can read what it saw.
class WxMessageBox final : public MessageReporter {
public:
    explicit WxMessageBox(wxWindow* owner) : owner_(owner) {}
    void ShowMessage(std::string_view text, std::string_view caption) override;
    // While offered() holds, each box has a second button beside OK, labelled utf8Label and
    // chosen by Esc as well; choosing it closes the box and calls chosen().
    void OfferSecondButton(std::string utf8Label, std::function<bool()> offered, std::function<void()> chosen);

private:
    wxWindow* owner_;
    std::string secondLabel_;
    std::function<bool()> secondOffered_;
    std::function<void()> secondChosen_;
};

// The same for the program's own UTF-8 texts. With a second button's label, the box has that
// button too (Esc chooses it), and the answer is whether it was chosen.
bool ShowProgramMessage(wxWindow* owner, std::string_view utf8Text, std::string_view utf8Caption,
                        std::string_view utf8SecondButton = {});
