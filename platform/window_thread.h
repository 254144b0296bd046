#pragma once

#include <functional>

// The thread of the program's windows, as a command that runs on a worker thread reaches it:
// the tasks posted from any thread run there one at a time, in the order they were posted,
// while the windows go on answering the user.
class WindowThread {
public:
    virtual ~WindowThread() = default;
    virtual void Post(std::function<void()> task) = 0;
    // True on the windows' own thread.
    virtual bool IsCurrent() const = 0;
};
