#include "platform/wx/wx_window_thread.h"

#include <utility>

#include <wx/app.h>
#include <wx/thread.h>

void WxWindowThread::Post(std::function<void()> task) {
    // The application's queue takes events from any thread and hands them out in order.
    wxTheApp->CallAfter([task = std::move(task)] { task(); });
}

bool WxWindowThread::IsCurrent() const { return wxIsMainThread(); }
