#pragma once

// The mouse pointer the main window shows. A command shows the wait cursor while it works and
// the arrow again before its closing message.
class CursorControl {
public:
    virtual ~CursorControl() = default;
    virtual void ShowWaitCursor() = 0;
    virtual void ShowArrowCursor() = 0;
};
