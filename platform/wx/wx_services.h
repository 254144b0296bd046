#pragma once

#include <optional>

#include <wx/string.h>

#include "platform/cursor.h"

// The system services of the main frame's commands, through the toolkit.

class WxCursor final : public CursorControl {
public:
    ~WxCursor() override;
    void ShowWaitCursor() override;
    void ShowArrowCursor() override;

private:
    bool busy_ = false;
};

// The clipboard's text, every character as it is; empty when it holds no text.
std::optional<wxString> ClipboardText();
