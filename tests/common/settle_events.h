#pragma once

#include <wx/app.h>
#include <wx/evtloop.h>

// Runs the toolkit's pending events, calls queued for later and idle handlers until nobody
// asks for more: what the program's event loop would have done by the time the user looks.
// (The styled-text control wraps lines out of sight in its idle time.)
inline void SettleEvents() {
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    for (int round = 0; round < 1000; ++round) {
        while (loop.Pending()) loop.Dispatch();
        wxTheApp->ProcessPendingEvents();
        if (!wxTheApp->ProcessIdle()) break;
    }
}
