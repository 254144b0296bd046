/*
 * The worker runs the command, then posts a closing step to the windows' thread, which joins the
 * worker and either rethrows the failure or calls ended.
 */
#include "frame/background_search.h"

#include <exception>
#include <utility>

BackgroundSearch::BackgroundSearch(const FramePlatform& window, WindowThread& thread)
    : thread_(thread), platform_(window, thread) {}

BackgroundSearch::~BackgroundSearch() {
    if (worker_.joinable()) worker_.join();
}

bool BackgroundSearch::Start(std::function<void()> command, std::function<void()> ended) {
    if (Running()) return false;
    worker_ = std::thread([this, command = std::move(command), ended = std::move(ended)]() mutable {
        std::exception_ptr failure;
        try {
            command();
            platform_.ShowResultSoFar();
        } catch (...) {
            failure = std::current_exception();
        }
        thread_.Post([this, failure, ended = std::move(ended)] {
            // Joining first makes Running false, so ended can already start the next command.
            worker_.join();
            if (failure) std::rethrow_exception(failure);
            ended();
        });
    });
    return true;
}
