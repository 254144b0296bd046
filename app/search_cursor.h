#pragma once

#include <functional>
#include <utility>

#include "platform/cursor.h"

// The window's cursor, which also tells when a command shows the arrow again: a search does so
// once its work is over, right before its closing message.
class CSearchCursor final : public CursorControl {
public:
    CSearchCursor(CursorControl& cursor, std::function<void()> arrowBack)
        : cursor_(cursor), arrowBack_(std::move(arrowBack)) {}
    void ShowWaitCursor() override { cursor_.ShowWaitCursor(); }
    void ShowArrowCursor() override {
        cursor_.ShowArrowCursor();
        arrowBack_();
    }

private:
    CursorControl& cursor_;
    std::function<void()> arrowBack_;
};
