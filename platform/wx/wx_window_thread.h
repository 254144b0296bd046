#pragma once

#include "platform/window_thread.h"

// The toolkit's main thread, which runs the tasks posted to it between the events of its loop.
class WxWindowThread final : public WindowThread {
public:
    void Post(std::function<void()> task) override;
    bool IsCurrent() const override;
};
