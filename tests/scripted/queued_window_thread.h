#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/window_thread.h"

// The windows' thread of a test: the thread that made it, which runs the tasks posted to it
// while the test lets it (RunUntil), as a window's event loop would.
class QueuedWindowThread final : public WindowThread {
public:
    void Post(std::function<void()> task) override {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        posted_.notify_one();
    }
    bool IsCurrent() const override { return std::this_thread::get_id() == owner_; }

    // Runs the tasks posted, one at a time, until done() holds after one of them.
    void RunUntil(const std::function<bool()>& done) {
        while (!done()) {
            std::function<void()> task;
            {
                std::unique_lock lock(mutex_);
                posted_.wait(lock, [this] { return !tasks_.empty(); });
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            task();
        }
    }

private:
    const std::thread::id owner_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> tasks_;
};
