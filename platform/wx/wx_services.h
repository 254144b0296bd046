#pragma once

#include <optional>
#include <string>

#include "platform/clipboard.h"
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

class WxClipboard final : public Clipboard {
public:
    std::optional<std::string> Text() const override;
};
