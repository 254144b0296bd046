/*
 * Holds a running search's progress for other threads to read and carries their stop request back
 * to it. The search hears of the request in the answer to its next OnProgress call.
 */
#include "frame/search_progress.h"

void SearchProgress::Begin() {
    const std::lock_guard lock(mutex_);
    stopped_ = false;
    running_ = true;
    state_ = State{};
}

void SearchProgress::End() {
    const std::lock_guard lock(mutex_);
    running_ = false;
    // Cleared so that the request cannot reach the next search. stopped_ stays set until the next
    // Begin.
    stopAsked_ = false;
}

void SearchProgress::RequestStop() {
    const std::lock_guard lock(mutex_);
    // A request made while nothing runs is dropped.
    if (running_) stopAsked_ = true;
}

SearchProgress::State SearchProgress::Now() const {
    const std::lock_guard lock(mutex_);
    return state_;
}

Flow SearchProgress::OnProgress(ProgressUnit unit, std::uint64_t done, std::uint64_t total) {
    {
        const std::lock_guard lock(mutex_);
        if (unit == ProgressUnit::Files) {
            state_.filesDone = done;
            state_.filesTotal = total;
            // The next file's reading has not begun.
            state_.bytesDone = state_.bytesTotal = 0;
        } else {
            state_.bytesDone = done;
            state_.bytesTotal = total;
        }
    }
    return Answer();
}

Flow SearchProgress::Answer() {
    if (!stopAsked_) return Flow::Go;
    // Set only when a step hears the request; one that comes after the last step leaves the search
    // reported as ended.
    stopped_ = true;
    return Flow::Stop;
}
