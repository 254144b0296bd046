#include "app/result_refresh.h"

#include <utility>

ResultRefresh::ResultRefresh(Target& target, Clock clock) : target_(target), clock_(std::move(clock)) {}

void ResultRefresh::Show(std::string_view text) {
    latest_ = text;
    pending_ = true;
    // An emptied view shows at once, so that a search starts from a blank page.
    if (text.empty() || !lastWrite_ || clock_() - *lastWrite_ >= kInterval) {
        Write();
        return;
    }
    if (!finishScheduled_) {
        finishScheduled_ = true;
        target_.ScheduleFinish();
    }
}

void ResultRefresh::Finish() {
    finishScheduled_ = false;
    if (pending_) Write();
}

void ResultRefresh::Write() {
    // The target is checked against what was written only here, once per interval: the
    // appended text is the latest text's tail only when nothing before it changed.
    if (!target_.ChangedSinceWritten() && latest_.size() >= written_.size() &&
        latest_.substr(0, written_.size()) == written_) {
        const std::string_view tail = latest_.substr(written_.size());
        if (!tail.empty()) target_.AppendText(tail);
        written_.append(tail);
    } else {
        target_.ReplaceText(latest_);
        written_.assign(latest_);
    }
    pending_ = false;
    target_.Repaint();
    lastWrite_ = clock_();
}
