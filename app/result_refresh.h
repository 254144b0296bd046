#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Keeps a text control up to date with a result that grows one line at a time, without the
// cost of setting the whole text after every line: what is new is appended, at most once per
// interval, and once more when the search is over. Texts are CP932.
class ResultRefresh {
public:
    // What the refresh writes into.
    class Target {
    public:
        virtual ~Target() = default;
        virtual void ReplaceText(std::string_view text) = 0;
        virtual void AppendText(std::string_view text) = 0;
        // True when the text changed since the refresh last wrote it: the user edited it, or
        // something other than the refresh put a text in.
        virtual bool ChangedSinceWritten() const = 0;
        virtual void Repaint() = 0;
        // Asks for Finish to be called once the running command has returned.
        virtual void ScheduleFinish() = 0;
    };

    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds kInterval{100};

    ResultRefresh(Target& target, Clock clock);

    // The whole text as it now stands. It must stay valid until the next Show or Finish.
    void Show(std::string_view text);
    // Writes what is still pending.
    void Finish();
    // True while a shown text waits to be written.
    bool Pending() const { return pending_; }

private:
    void Write();

    Target& target_;
    Clock clock_;
    std::string written_;  // what the target holds, as far as the refresh wrote it
    std::string_view latest_;
    bool pending_ = false;
    bool finishScheduled_ = false;
    std::optional<std::chrono::steady_clock::time_point> lastWrite_;
};
