#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "search/search_events.h"

// Follows the running search for the window, which may ask from another thread: how far the
// search has come, and a stop the user asked for, answered at the search's next step that can
// end it (a read, a file of a GREP, a hit or a gaiji code).
class SearchProgress final : public SearchEvents {
public:
    // What is counted: bytes of the file (KWIC, gaiji scan) or files (GREP).
    enum class Unit : std::uint8_t { Bytes, Files };
    struct State {
        Unit unit = Unit::Bytes;
        std::uint64_t done = 0;
        std::uint64_t total = 0;
        bool operator==(const State&) const = default;
    };

    // A search command starts: nothing counted, no stop asked for or answered.
    void Begin(Unit unit);
    // The command has ended: a stop asked for from now on is for no search.
    void End();

    // Asks the running search to stop; nothing while no search command runs.
    void RequestStop();
    // The last search ended because a stop was asked for.
    bool Stopped() const { return stopped_; }
    State Now() const;

    Flow OnProgress(std::uint64_t done, std::uint64_t total) override;
    Flow OnHit(const SearchHit&) override { return Answer(); }
    Flow OnGaijiCode(CharCode) override { return Answer(); }

private:
    Flow Answer();

    mutable std::mutex mutex_;  // over state_, running_ and the setting of stopAsked_
    State state_;
    bool running_ = false;
    std::atomic<bool> stopAsked_ = false;
    std::atomic<bool> stopped_ = false;
};

// Begins the command's progress and ends it however the command returns.
class ProgressScope {
public:
    ProgressScope(SearchProgress& progress, SearchProgress::Unit unit) : progress_(progress) { progress_.Begin(unit); }
    ~ProgressScope() { progress_.End(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    SearchProgress& progress_;
};
