#pragma once

#include <atomic>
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
// closed. The growing result is the one exception: the command does not wait for its texts,
// which are handed over as fast as the windows take them, and all of them before the next call.
// Called on the windows' thread itself, everything is called at once. The dialogs and the
// system services are the window's own: a search needs none of them.
class WindowThreadPlatform {
public:
    WindowThreadPlatform(const FramePlatform& window, WindowThread& thread);

    FramePlatform Platform();
    // Hands over the result text not yet handed over; the command's last call.
    void HandOverResult() { view_.HandOver(); }

private:
    // Every call but the result's texts: the result so far first, then the call, waited for.
    template <class Call>
    auto Wait(Call&& call) {
        view_.HandOver();
        return CallOnWindowThread(thread_, call);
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
        void HandOver();

        TextRange Selection() const override;
        void Select(TextRange range) override;
        long TextLength() const override;
        std::optional<TextRange> FindInRange(std::string_view text, long from, long to,
                                             FindOptions options) const override;
        long CaretLine() const override;
        long LineStart(long line) const override;
        long LineCount() const override;
        void PlaceCaret(long position) override;

    private:
        // A failure of the windows' thread to take a text is the command's own, at its next call.
        void ThrowFailure();

        WindowThreadPlatform& owner_;
        ResultTextView& window_;
        // The command's side: its latest text, valid until it shows the next one, and how
        // much of it has been handed over.
        std::string_view latest_;
        std::size_t handedOver_ = 0;
        bool wholeTextDue_ = false;
        std::atomic<bool> handingOver_ = false;  // a handed-over piece is still to be shown
        std::mutex failureMutex_;
        std::exception_ptr failure_;
        // The windows' side: the text as the view has been given it.
        std::string shown_;
    };

    class SearchBar final : public SearchBarControls {
    public:
        SearchBar(WindowThreadPlatform& owner, SearchBarControls& window) : owner_(owner), window_(window) {}
        std::optional<std::string> KeyText() const override;
        void SetKeyText(std::string_view text) override;
        void PasteKey() override;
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
