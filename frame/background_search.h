#pragma once

#include <functional>
#include <thread>

#include "frame/frame_platform.h"
#include "frame/window_thread_platform.h"
#include "platform/window_thread.h"

// Runs the frame's search commands on a worker thread, one at a time, while the windows'
// thread goes on answering the user. A frame whose searches run here is made with Platform():
// the command then reaches the windows on their thread (WindowThreadPlatform), so that the
// user sees what a command on the windows' thread would have shown, in the same order.
class BackgroundSearch {
public:
    BackgroundSearch(const FramePlatform& window, WindowThread& thread);
    // The windows' thread must have let a running command end (ended has run).
    ~BackgroundSearch();
    BackgroundSearch(const BackgroundSearch&) = delete;
    BackgroundSearch& operator=(const BackgroundSearch&) = delete;

    FramePlatform Platform() { return platform_.Platform(); }
    // On the windows' thread, as often as it likes: shows what the running command has added
    // to the result since.
    void ShowPendingResult() { platform_.ShowPendingResult(); }

    // On the windows' thread: runs command on the worker; ended runs on the windows' thread once
    // the command has returned and all it showed has been shown. What the command throws is
    // thrown there, in ended's place. False, with nothing done, while a command runs.
    bool Start(std::function<void()> command, std::function<void()> ended);
    // From Start until ended runs.
    bool Running() const { return worker_.joinable(); }

private:
    WindowThread& thread_;
    WindowThreadPlatform platform_;
    std::thread worker_;
};
