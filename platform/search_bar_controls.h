#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The controls of the search bar along the top of the main window, as the frame's commands
// use them. All texts are CP932; a character that CP932 cannot write (typed by the user) is
// given as the geta mark "〓", except in the key, which is then not given at all. The bar keeps
// no data of its own: the settings do.
//
// Its notifications go to the frame: a selection change in the directory list (by mouse or by
// keyboard) to CMainFrame::OnDirectorySelectionChange, the list gaining the focus to
// CMainFrame::OnDirectoryListFocus. Nothing else in the bar is handled.
enum class OutsideCharacters { Refused, GivenCodes };

class SearchBarControls {
public:
    virtual ~SearchBarControls() = default;

    // --- edit 1000, the search key: one line of text
    // Empty when the key holds a character that CP932 cannot write: a changed key is no key.
    // With OutsideCharacters::GivenCodes such a character takes its code of OutsideCodes
    // (platform/outside_codes.h), for files read in other encodings, and the key is empty only
    // when those codes are all given.
    virtual std::optional<std::string> KeyText(OutsideCharacters outside) const = 0;
    virtual void SetKeyText(std::string_view text) = 0;
    // Replaces the key with the clipboard's text as pasting it into the emptied box would, its
    // first line only and every character kept, also one that CP932 cannot write. A clipboard
    // without text empties the box.
    virtual void PasteKey() = 0;
    // The keys offered as completion of what is typed into the box, the newest first.
    virtual void SetKeyHistory(const std::vector<std::string>& keys) = 0;

    // --- combo box 1001, the file field: an editable text with a list of choices
    virtual std::string FileText() const = 0;
    // Replaces the list with entries, in the order given (the frame orders them), and makes
    // the entry selected the text; with no selection the text is emptied.
    virtual void SetFileEntries(const std::vector<std::string>& entries,
                                std::optional<std::size_t> selected) = 0;

    // --- label 1011, the directory of the searches as last listed
    virtual std::string DirectoryLabel() const = 0;
    virtual void SetDirectoryLabel(std::string_view text) = 0;

    // --- combo box 1012, the directory list: "[..]" and "[name]" entries
    // Replaces the list with entries, in the order given, and shows the first one as the
    // box's text without raising a selection-change notification. Choosing any entry after
    // that, the first one included, raises it. An empty list shows nothing.
    virtual void SetDirectoryEntries(const std::vector<std::string>& entries) = 0;
    // The entry now selected; empty when nothing is.
    virtual std::string SelectedDirectoryEntry() const = 0;
    // Opens the drop-down list.
    virtual void OpenDirectoryList() = 0;
};
