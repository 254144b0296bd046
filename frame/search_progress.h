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
    struct State {
        std::uint64_t bytesDone = 0;   // of the file being read
        std::uint64_t bytesTotal = 0;  // 0 before the first read
        std::uint64_t filesDone = 0;   // of a GREP
        std::uint64_t filesTotal = 0;  // 0 for a search of one file
        bool operator==(const State&) const = default;
    };

    // A search command starts: nothing counted, no stop asked for or answered.
    void Begin();
    // The command has ended: a stop asked for from now on is for no search.
    void End();

    // Asks the running search to stop; nothing while no search command runs.
    void RequestStop();
    // The last search ended because a stop was asked for.
    bool Stopped() const { return stopped_; }
    State Now() const;

    Flow OnProgress(ProgressUnit unit, std::uint64_t done, std::uint64_t total) override;
    Flow OnHit(const SearchHit&) override { return Answer(); }
    Flow OnGaijiCode(CharCode) override { return Answer(); }
    Flow OnGaijiNotation(CharCode, std::string_view) override { return Answer(); }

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
    explicit ProgressScope(SearchProgress& progress) : progress_(progress) { progress_.Begin(); }
    ~ProgressScope() { progress_.End(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    SearchProgress& progress_;
};
