#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/window_thread.h"

// Makes call on the windows' thread and waits for its answer (on that thread itself, at once).
// What the call throws is thrown here.
template <class Call>
std::invoke_result_t<Call&> CallOnWindowThread(WindowThread& thread, Call&& call) {
    using Result = std::invoke_result_t<Call&>;
    if (thread.IsCurrent()) return call();
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    std::exception_ptr failure;
    std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>> result;
    thread.Post([&] {
        try {
            if constexpr (std::is_void_v<Result>) {
                call();
            } else {
                result.emplace(call());
            }
        } catch (...) {
            failure = std::current_exception();
        }
        const std::lock_guard lock(mutex);
        done = true;
        answered.notify_one();
    });
    std::unique_lock lock(mutex);
    answered.wait(lock, [&] { return done; });
    if (failure) std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<Result>) return std::move(*result);
}
