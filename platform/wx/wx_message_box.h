#pragma once

#include <string>
#include <string_view>

#include <wx/window.h>

#include "platform/message_reporter.h"

// Modal message boxes with an OK button, owned by a window of the program.
//
// When $ZANOD_MESSAGE_LOG names a file, every message shown is also appended to it as one
// UTF-8 line "CAPTION: TEXT", so that a test driving the real window can read what it saw.
class WxMessageBox final : public MessageReporter {
public:
    explicit WxMessageBox(wxWindow* owner) : owner_(owner) {}
    void ShowMessage(std::string_view text, std::string_view caption) override;

private:
    wxWindow* owner_;
};

// The same for the program's own UTF-8 texts.
void ShowProgramMessage(wxWindow* owner, std::string_view utf8Text, std::string_view utf8Caption);
