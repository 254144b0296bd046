#include "frame/window_thread_platform.h"

#include <utility>

WindowThreadPlatform::WindowThreadPlatform(const FramePlatform& window, WindowThread& thread)
    : window_(window), thread_(thread), view_(*this, window.view), searchBar_(*this, window.searchBar) {}

void WindowThreadPlatform::ShowPendingResult() {
    try {
        view_.ShowPending();
    } catch (...) {
        // Keeps the exception out of the windows' thread; ThrowFailure throws it on the command's
        // thread when the command next hands over a text.
        view_.Fail(std::current_exception());
    }
}

void WindowThreadPlatform::ShowResultSoFar() {
    // The empty call is enough: Wait shows the pending text before it.
    Wait([] {});
}

FramePlatform WindowThreadPlatform::Platform() {
    return {messages_, cursor_, view_, searchBar_, window_.directories, window_.program, window_.drives,
            window_.dialogs};
}

void WindowThreadPlatform::Messages::ShowMessage(std::string_view text, std::string_view caption) {
    owner_.Wait([&] { owner_.window_.messages.ShowMessage(text, caption); });
}

void WindowThreadPlatform::Cursor::ShowWaitCursor() {
    owner_.Wait([&] { owner_.window_.cursor.ShowWaitCursor(); });
}

void WindowThreadPlatform::Cursor::ShowArrowCursor() {
    owner_.Wait([&] { owner_.window_.cursor.ShowArrowCursor(); });
}

void WindowThreadPlatform::View::ShowResultText(std::string_view text) {
    if (owner_.thread_.IsCurrent()) {
        window_.ShowResultText(text);
        // The view no longer holds what was handed over: the next command's text goes whole.
        handedOver_ = 0;
        const std::lock_guard lock(mutex_);
        // What a command had left pending is dropped, and the next piece replaces shown_, which no
        // longer matches the window.
        pending_.clear();
        replace_ = true;
        return;
    }
    ThrowFailure();
    if (text.empty()) {
        // A new result: the view is emptied at once, as the command goes on from a blank page.
        handedOver_ = 0;
        // Wait must not be called with mutex_ held: it runs ShowPending, which locks the same
        // mutex on the windows' thread while this one waits.
        owner_.Wait([&] {
            shown_.clear();
            window_.ShowResultText(shown_);
        });
        return;
    }
    const std::lock_guard lock(mutex_);
    // With 500 bytes handed over, a text of 620 adds its last 120 to pending_. One of 300 takes
    // the place of all that is pending and sets replace_, so that shown_ starts over from it. Only
    // lengths are compared: the first 500 bytes are taken to be unchanged.
    if (text.size() < handedOver_) {
        pending_.assign(text);
        replace_ = true;
    } else {
        pending_.append(text.substr(handedOver_));
    }
    handedOver_ = text.size();
}

void WindowThreadPlatform::View::ShowPending() {
    std::string piece;
    bool replace = false;
    {
        const std::lock_guard lock(mutex_);
        // A replace asked for with nothing yet to replace with waits for the next command's
        // text: meanwhile the view holds what a command on this thread put there.
        if (pending_.empty()) return;
        // Taken out under the lock but shown after it is released, so that the command can hand
        // over more while the window is busy.
        piece.swap(pending_);
        replace = std::exchange(replace_, false);
    }
    if (replace) {
        shown_.assign(piece);
    } else {
        shown_.append(piece);
    }
    // shown_ already holds the piece here, so if the window throws, the next showing still
    // includes it.
    window_.ShowResultText(shown_);
}

void WindowThreadPlatform::View::Fail(std::exception_ptr failure) {
    const std::lock_guard lock(mutex_);
    // A later failure overwrites one not thrown yet.
    failure_ = failure;
}

void WindowThreadPlatform::View::ThrowFailure() {
    std::exception_ptr failure;
    {
        const std::lock_guard lock(mutex_);
        failure = std::exchange(failure_, nullptr);
    }
    if (failure) std::rethrow_exception(failure);
}

// Even this const query shows the pending text first, through owner_, so the answer refers to all
// the text handed over so far.
ResultTextView::TextRange WindowThreadPlatform::View::Selection() const {
    return owner_.Wait([&] { return window_.Selection(); });
}

void WindowThreadPlatform::View::Select(TextRange range) {
    owner_.Wait([&] { window_.Select(range); });
}

long WindowThreadPlatform::View::TextLength() const {
    return owner_.Wait([&] { return window_.TextLength(); });
}

std::optional<ResultTextView::TextRange> WindowThreadPlatform::View::FindInRange(std::string_view text, long from,
                                                                                long to, FindOptions options) const {
    return owner_.Wait([&] { return window_.FindInRange(text, from, to, options); });
}

long WindowThreadPlatform::View::CaretLine() const {
    return owner_.Wait([&] { return window_.CaretLine(); });
}

long WindowThreadPlatform::View::LineStart(long line) const {
    return owner_.Wait([&] { return window_.LineStart(line); });
}

long WindowThreadPlatform::View::LineCount() const {
    return owner_.Wait([&] { return window_.LineCount(); });
}

void WindowThreadPlatform::View::PlaceCaret(long position) {
    owner_.Wait([&] { window_.PlaceCaret(position); });
}

bool WindowThreadPlatform::View::EditedSinceResult() const {
    return owner_.Wait([&] { return window_.EditedSinceResult(); });
}

std::optional<std::string> WindowThreadPlatform::SearchBar::KeyText(OutsideCharacters outside) const {
    return owner_.Wait([&] { return window_.KeyText(outside); });
}

void WindowThreadPlatform::SearchBar::SetKeyText(std::string_view text) {
    owner_.Wait([&] { window_.SetKeyText(text); });
}

void WindowThreadPlatform::SearchBar::PasteKey() {
    owner_.Wait([&] { window_.PasteKey(); });
}

void WindowThreadPlatform::SearchBar::SetKeyHistory(const std::vector<std::string>& keys) {
    owner_.Wait([&] { window_.SetKeyHistory(keys); });
}

std::string WindowThreadPlatform::SearchBar::FileText() const {
    return owner_.Wait([&] { return window_.FileText(); });
}

void WindowThreadPlatform::SearchBar::SetFileEntries(const std::vector<std::string>& entries,
                                                     std::optional<std::size_t> selected) {
    owner_.Wait([&] { window_.SetFileEntries(entries, selected); });
}

std::string WindowThreadPlatform::SearchBar::DirectoryLabel() const {
    return owner_.Wait([&] { return window_.DirectoryLabel(); });
}

void WindowThreadPlatform::SearchBar::SetDirectoryLabel(std::string_view text) {
    owner_.Wait([&] { window_.SetDirectoryLabel(text); });
}

void WindowThreadPlatform::SearchBar::SetDirectoryEntries(const std::vector<std::string>& entries) {
    owner_.Wait([&] { window_.SetDirectoryEntries(entries); });
}

std::string WindowThreadPlatform::SearchBar::SelectedDirectoryEntry() const {
    return owner_.Wait([&] { return window_.SelectedDirectoryEntry(); });
}

void WindowThreadPlatform::SearchBar::OpenDirectoryList() {
    owner_.Wait([&] { window_.OpenDirectoryList(); });
}
