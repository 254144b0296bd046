#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogs/jump_dlg.h"
#include "dialogs/search_drive_dlg.h"
#include "dialogs/search_env_dlg.h"
#include "frame/frame_platform.h"
#include "ui_event.h"

// A platform without windows for the frame's tests: it records every message box, cursor
// change, view text and opened dialog in one log, and answers the dialogs from scripts.
// Every message box has only an OK button, which the scripted user presses at once.

class ScriptedMessages final : public MessageReporter {
public:
    explicit ScriptedMessages(UiLog& log) : log_(log) {}
    void ShowMessage(std::string_view text, std::string_view caption) override;

    // What the user does while the next message box is open, before pressing its OK.
    std::function<void()> whileNextBoxOpen;

private:
    UiLog& log_;
};

class ScriptedCursor final : public CursorControl {
public:
    explicit ScriptedCursor(UiLog& log) : log_(log) {}
    void ShowWaitCursor() override;
    void ShowArrowCursor() override;

private:
    UiLog& log_;
};

// A view that counts positions in characters: a two-byte character is one, and so is a line
// break "\r\n" or "\n". With a wrap width, a line longer than that many characters goes on
// in the next line of the view. A new text puts the caret at its start.
class ScriptedView final : public ResultTextView {
public:
    explicit ScriptedView(UiLog& log) : log_(log) {}

    void ShowResultText(std::string_view text) override;
    TextRange Selection() const override { return selection_; }
    void Select(TextRange range) override { selection_ = range; }
    long TextLength() const override { return static_cast<long>(chars_.size()); }
    std::optional<TextRange> FindInRange(std::string_view text, long from, long to,
                                         FindOptions options) const override;
    long CaretLine() const override;
    long LineStart(long line) const override;
    long LineCount() const override { return static_cast<long>(lineStarts_.size()); }
    void PlaceCaret(long position) override;
    bool EditedSinceResult() const override { return edited_; }

    // What the test does as the user.
    void SetWrapWidth(long characters);
    // Types CP932 text at the caret, which ends up after it.
    void TypeAtCaret(std::string_view text);
    // Memory runs out as the view is given a text that passes the test.
    void RunOutOfMemoryOn(std::function<bool(std::string_view)> test) { runsOutOfMemory_ = std::move(test); }
    void SetCaret(long position) { selection_ = {position, position}; }
    // The CP932 text of the selection.
    std::string SelectedText() const;
    const std::string& Text() const { return text_; }

private:
    void Layout();

    UiLog& log_;
    std::string text_;
    std::vector<std::string_view> chars_;  // into text_
    std::vector<long> lineStarts_{0};
    long wrapWidth_ = 0;  // 0: no wrapping
    TextRange selection_;
    bool edited_ = false;
    std::function<bool(std::string_view)> runsOutOfMemory_;
};

class ScriptedSearchBar final : public SearchBarControls {
public:
    std::optional<std::string> KeyText(OutsideCharacters outside) const override;
    void SetKeyText(std::string_view text) override;
    void PasteKey() override;
    void SetKeyHistory(const std::vector<std::string>& keys) override { keyHistory = keys; }
    std::string FileText() const override { return fileText; }
    void SetFileEntries(const std::vector<std::string>& entries, std::optional<std::size_t> selected) override;
    std::string DirectoryLabel() const override { return directoryLabel; }
    void SetDirectoryLabel(std::string_view text) override { directoryLabel = text; }
    void SetDirectoryEntries(const std::vector<std::string>& entries) override;
    std::string SelectedDirectoryEntry() const override;
    void OpenDirectoryList() override { ++directoryListOpenings; }

    // The user picks an entry of the directory list (the test then raises the notification).
    void ChooseDirectory(std::string_view entry);

    // The key's text; with keyUnwritable, it holds a character CP932 cannot write as well.
    std::string keyText;
    bool keyUnwritable = false;
    std::string keyUtf8;  // with keyUnwritable, the key as typed
    // The clipboard's text (none: it holds no text), and whether it holds a character CP932
    // cannot write as well.
    std::optional<std::string> clipboard;
    bool clipboardUnwritable = false;
    std::vector<std::string> keyHistory;  // as offered in the box
    std::string fileText;
    std::vector<std::string> fileEntries;
    std::vector<std::string> directoryEntries;
    std::optional<std::size_t> selectedDirectory;
    std::string directoryLabel;
    int directoryListOpenings = 0;
};

// Directories that the test lists; any other cannot be opened.
class ScriptedDirectories final : public DirectoryLister {
public:
    DirectoryListing List(const std::string& directory) const override;
    // A directory holding these subdirectories (CP932 names).
    void Add(const std::string& directory, const std::vector<std::string>& subdirectories);
    std::map<std::string, DirectoryListing> listings;
};

class ScriptedProgram final : public ProgramLocation {
public:
    std::optional<std::string> ExecutablePath() const override { return path; }
    std::optional<std::string> path = "/opt/zanod/bin/zanod";
};

class ScriptedDrives final : public DriveList {
public:
    bool HasDriveLetters() const override { return letters; }
    std::vector<SearchDrive> Drives() const override { return drives; }
    bool letters = false;
    std::vector<SearchDrive> drives{{"[-/-]", "/"}, {"[-/home/user-]", "/home/user"}};
};

// One dialog's run as the user works it: steps done in order after the dialog opened. A step
// returns true or false to end the dialog with OK or Cancel, nothing to go on.
template <class Dialog>
using DialogScript = std::vector<std::function<std::optional<bool>(Dialog&)>>;

namespace script {
// Presses OK; the dialog stays open when its OK handler keeps it.
inline constexpr auto Ok = [](auto& dialog) -> std::optional<bool> {
    if (dialog.OnOK()) return true;
    return std::nullopt;
};
inline constexpr auto Cancel = [](auto&) -> std::optional<bool> { return false; };
// Does something in the dialog (types, picks, clicks, or looks at it) and goes on.
template <class Action>
auto Act(Action action) {
    return [action](auto& dialog) -> std::optional<bool> {
        action(dialog);
        return std::nullopt;
    };
}
}  // namespace script

class ScriptedDialogs final : public DialogRunner {
public:
    explicit ScriptedDialogs(UiLog& log) : log_(log) {}
    bool RunJumpDialog(CJumpDlg& dialog) override;
    bool RunSearchDriveDialog(CSearchDriveDlg& dialog) override;
    bool RunSearchEnvDialog(CSearchEnvDlg& dialog) override;

    // The next runs of each dialog, one script per run.
    std::deque<DialogScript<CJumpDlg>> jump;
    std::deque<DialogScript<CSearchDriveDlg>> drive;
    std::deque<DialogScript<CSearchEnvDlg>> env;

private:
    template <class Dialog>
    bool Run(std::deque<DialogScript<Dialog>>& scripts, Dialog& dialog, std::string_view name);

    UiLog& log_;
};

struct ScriptedPlatform {
    FramePlatform Platform() {
        return {messages, cursor, view, searchBar, directories, program, drives, dialogs};
    }

    UiLog log;
    ScriptedMessages messages{log};
    ScriptedCursor cursor{log};
    ScriptedView view{log};
    ScriptedSearchBar searchBar;
    ScriptedDirectories directories;
    ScriptedProgram program;
    ScriptedDrives drives;
    ScriptedDialogs dialogs{log};
};
