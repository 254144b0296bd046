#include "frame/search_progress.h"

void SearchProgress::Begin(Unit unit) {
    const std::lock_guard lock(mutex_);
    stopped_ = false;
    running_ = true;
    state_ = State{unit, 0, 0};
}

void SearchProgress::End() {
    const std::lock_guard lock(mutex_);
    running_ = false;
    stopAsked_ = false;
}

void SearchProgress::RequestStop() {
    const std::lock_guard lock(mutex_);
    if (running_) stopAsked_ = true;
}

SearchProgress::State SearchProgress::Now() const {
    const std::lock_guard lock(mutex_);
    return state_;
}

Flow SearchProgress::OnProgress(std::uint64_t done, std::uint64_t total) {
    {
        const std::lock_guard lock(mutex_);
        state_.done = done;
        state_.total = total;
    }
    return Answer();
}

Flow SearchProgress::Answer() {
    if (!stopAsked_) return Flow::Go;
    stopped_ = true;
    return Flow::Stop;
}
