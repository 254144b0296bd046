#pragma once

#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/frame_platform.h"
#include "frame/window_thread_call.h"
#include "platform/window_thread.h"

// The frame's platform for a command that runs on a worker thread. Its message boxes, cursor,
// view and search bar are reached on the windows' thread, call by call in the command's order,
// the command waiting for each answer as it would on that thread, so that what the user sees
// comes in the order it always did; a message box keeps the command waiting until it is
// closed. The growing result is the one exception: the command does not wait for its texts.
// They are kept for the windows' thread, which shows them when it asks (ShowPendingResult, at
// its own pace, so that a fast search never keeps it from the user), and before the command's
// next call. Called on the windows' thread itself, everything is called at once. The dialogs
// and the system services are the window's own: a search needs none of them.
class WindowThreadPlatform {
public:
    WindowThreadPlatform(const FramePlatform& window, WindowThread& thread);

    FramePlatform Platform();
    // On the windows' thread: shows the result text the command has kept for it. A failure to
    // show it is the command's, at its next call.
    void ShowPendingResult();
    // Waits until the result so far has been shown; the command's last call.
    void ShowResultSoFar();

private:
    // Every call but the result's texts: the result so far shown first, then the call, waited for.
    template <class Call>
    auto Wait(Call&& call) {
        return CallOnWindowThread(thread_, [&] {
            view_.ShowPending();
            return call();
        });
    }

    class Messages final : public MessageReporter {
    public:
        explicit Messages(WindowThreadPlatform& owner) : owner_(owner) {}
        void ShowMessage(std::string_view text, std::string_view caption) override;

    private:
        WindowThreadPlatform& owner_;
    };

    class Cursor final : public CursorControl {
    public:
        explicit Cursor(WindowThreadPlatform& owner) : owner_(owner) {}
        void ShowWaitCursor() override;
        void ShowArrowCursor() override;

    private:
        WindowThreadPlatform& owner_;
    };

    class View final : public ResultTextView {
    public:
        View(WindowThreadPlatform& owner, ResultTextView& window) : owner_(owner), window_(window) {}

        // The result grows by lines appended until it is emptied; a text that is shorter than
        // the one handed over before is handed over whole.
        void ShowResultText(std::string_view text) override;
        // On the windows' thread.
        void ShowPending();
        void Fail(std::exception_ptr failure);

        TextRange Selection() const override;
        void Select(TextRange range) override;
        long TextLength() const override;
        std::optional<TextRange> FindInRange(std::string_view text, long from, long to,
                                             FindOptions options) const override;
        long CaretLine() const override;
        long LineStart(long line) const override;
        long LineCount() const override;
        void PlaceCaret(long position) override;
        bool EditedSinceResult() const override;

    private:
        void ThrowFailure();

        WindowThreadPlatform& owner_;
        ResultTextView& window_;
        // The command's side: how much of its text has been handed over.
        std::size_t handedOver_ = 0;
        // Between the two: what the view has yet to show, and whether it replaces the text.
        std::mutex mutex_;
        std::string pending_;
        bool replace_ = false;
        std::exception_ptr failure_;
        // The windows' side: the text as the view has been given it.
        std::string shown_;
    };

    class SearchBar final : public SearchBarControls {
    public:
        SearchBar(WindowThreadPlatform& owner, SearchBarControls& window) : owner_(owner), window_(window) {}
        std::optional<std::string> KeyText(OutsideCharacters outside) const override;
        void SetKeyText(std::string_view text) override;
        void PasteKey() override;
        void SetKeyHistory(const std::vector<std::string>& keys) override;
        std::string FileText() const override;
        void SetFileEntries(const std::vector<std::string>& entries, std::optional<std::size_t> selected) override;
        std::string DirectoryLabel() const override;
        void SetDirectoryLabel(std::string_view text) override;
        void SetDirectoryEntries(const std::vector<std::string>& entries) override;
        std::string SelectedDirectoryEntry() const override;
        void OpenDirectoryList() override;

    private:
        WindowThreadPlatform& owner_;
        SearchBarControls& window_;
    };

    FramePlatform window_;
    WindowThread& thread_;
    Messages messages_{*this};
    Cursor cursor_{*this};
    View view_;
    SearchBar searchBar_;
};
