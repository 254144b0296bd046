/*
 * Stands in for the frame's windows in tests. Boxes, cursor changes, view texts and dialogs go
 * into one shared log at the moment they happen, before any scripted user action that follows from
 * them, so the log keeps their true order. The view holds its text as CP932 bytes and derives
 * characters and line starts from it in Layout, which must run after each change of text or wrap
 * width because the characters point into the text. Selections, searches and lines all count in
 * those characters, not in bytes.
 */
#include "scripted_platform.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <utility>

#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "search/mbcs.h"

void ScriptedMessages::ShowMessage(std::string_view text, std::string_view caption) {
    log_.Add({UiEvent::Kind::MessageBox, std::string(caption.empty() ? kApplicationTitle : caption),
              std::string(text)});
    // The hook is emptied before it runs, so a box opened from inside it does not run it again,
    // and it may set a new hook for the box after.
    if (whileNextBoxOpen) std::exchange(whileNextBoxOpen, nullptr)();
}

void ScriptedCursor::ShowWaitCursor() { log_.Add(ui::Wait()); }

void ScriptedCursor::ShowArrowCursor() { log_.Add(ui::Arrow()); }

namespace {

bool IsLineBreak(std::string_view character) { return character == "\r\n" || character == "\n"; }

// The characters of a CP932 text, a line break "\r\n" counted as one.
std::vector<std::string_view> CharactersOf(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t i = 0; i < text.size();) {
        // At the last byte the comparison sees one byte only, so a lone "\r" there is a character
        // of its own. "a\r\nb" gives three characters.
        const std::size_t length = text.compare(i, 2, "\r\n") == 0 ? 2 : CharLength(text, i);
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) return false;
    // Only one-byte characters are folded. The second byte of a two-byte character can have the
    // value of an ASCII letter, and folding it would make different characters equal.
    if (a.size() != 1) return a == b;
    return fold(a[0]) == fold(b[0]);
}

// Words as the real view tells them: runs of ASCII letters, digits, "_" and two-byte characters.
bool IsWordCharacter(std::string_view character) {
    // std::isalnum is undefined for negative values, which a plain char from 0x80 up can have.
    const auto c = static_cast<unsigned char>(character[0]);
    return character.size() == 2 || std::isalnum(c) != 0 || c == '_';
}

}  // namespace

void ScriptedView::ShowResultText(std::string_view text) {
    // Thrown before anything changes: the old text, selection and edited flag stay, and no view
    // text is logged.
    if (runsOutOfMemory_ && runsOutOfMemory_(text)) throw std::bad_alloc();
    log_.Add(ui::View(text));
    text_ = text;
    Layout();
    selection_ = {};
    edited_ = false;
}

void ScriptedView::TypeAtCaret(std::string_view text) {
    const auto caret = static_cast<std::size_t>(selection_.start);
    // Turns the caret's character position into a byte offset by the distance of that character's
    // view from the start of text_. At the end there is no such character, so the size is taken.
    const std::size_t at = caret < chars_.size() ? static_cast<std::size_t>(chars_[caret].data() - text_.data()) : text_.size();
    const long before = TextLength();
    text_.insert(at, text);
    Layout();
    // The caret moves by the growth in characters, not by the count typed: "\n" typed after a lone
    // "\r" joins it into one character, so the growth is 0.
    PlaceCaret(selection_.start + TextLength() - before);
    edited_ = true;
}

std::optional<ResultTextView::TextRange> ScriptedView::FindInRange(std::string_view text, long from,
                                                                   long to, FindOptions options) const {
    const std::vector<std::string_view> needle = CharactersOf(text);
    if (needle.empty()) return std::nullopt;
    const long length = static_cast<long>(needle.size());
    from = std::max(from, 0L);
    to = std::min(to, TextLength());
    const auto matchesAt = [&](long start) {
        const auto same = [&](std::string_view a, std::string_view b) {
            return options.matchCase ? a == b : SameIgnoringCase(a, b);
        };
        // No bounds check is needed here: the loop below offers only starts whose whole match ends
        // by to, which is at most TextLength().
        if (!std::equal(needle.begin(), needle.end(), chars_.begin() + start, same)) return false;
        if (!options.wholeWord) return true;
        const auto wordAt = [&](long position) {
            return position >= 0 && position < TextLength() && IsWordCharacter(chars_[position]);
        };
        // The neighbours are looked up in the whole text, even outside from and to. In "ab Ab abc
        // ab", the "ab" at 6 is refused because "c" follows at 8.
        return !wordAt(start - 1) && !wordAt(start + length);
    };
    for (long i = 0; from + i + length <= to; ++i) {
        // Backward tries the last start that fits first: with to 12 and a key of 2 characters, 10,
        // then 9, down to from.
        const long start = options.backward ? to - length - i : from + i;
        if (matchesAt(start)) return TextRange{start, start + length};
    }
    return std::nullopt;
}

long ScriptedView::CaretLine() const {
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), selection_.start);
    return static_cast<long>(after - lineStarts_.begin()) - 1;
}

long ScriptedView::LineStart(long line) const {
    if (line < 0 || line >= LineCount()) return -1;
    return lineStarts_[static_cast<std::size_t>(line)];
}

void ScriptedView::PlaceCaret(long position) {
    // Any position outside the text, a negative one too, means its end. Select and SetCaret do not
    // adjust theirs.
    if (position < 0 || position > TextLength()) position = TextLength();
    selection_ = {position, position};
}

void ScriptedView::SetWrapWidth(long characters) {
    wrapWidth_ = characters;
    Layout();
}

std::string ScriptedView::SelectedText() const {
    std::string text;
    for (long i = selection_.start; i < selection_.end; ++i) text.append(chars_[static_cast<std::size_t>(i)]);
    return text;
}

void ScriptedView::Layout() {
    chars_ = CharactersOf(text_);
    lineStarts_.assign(1, 0);
    long inLine = 0;
    for (std::size_t i = 0; i < chars_.size(); ++i) {
        const long next = static_cast<long>(i) + 1;
        // A line break belongs to the line it ends. A full line wraps only if another character
        // follows that is no line break, which avoids an empty extra line: "abcdef\n" at width 3
        // gives the starts 0, 3, 7. Width 0 never wraps, since inLine is at least 1 when compared.
        if (IsLineBreak(chars_[i])) {
            lineStarts_.push_back(next);
            inLine = 0;
        } else if (++inLine == wrapWidth_ && next < TextLength() && !IsLineBreak(chars_[i + 1])) {
            lineStarts_.push_back(next);
            inLine = 0;
        }
    }
}

std::optional<std::string> ScriptedSearchBar::KeyText(OutsideCharacters outside) const {
    // An unwritable key is converted from keyUtf8, not keyText, and only when the caller accepts
    // given codes.
    if (keyUnwritable) return outside == OutsideCharacters::GivenCodes ? Utf8ToCp932GivingOutsideCodes(keyUtf8) : std::nullopt;
    return keyText;
}

void ScriptedSearchBar::SetKeyText(std::string_view text) {
    keyText = text;
    keyUnwritable = false;
}

// A one-line box keeps the pasted text's first line.
void ScriptedSearchBar::PasteKey() {
    const std::string text = clipboard.value_or("");
    keyText = text.substr(0, text.find_first_of("\r\n"));
    keyUnwritable = clipboardUnwritable;
}

void ScriptedSearchBar::SetFileEntries(const std::vector<std::string>& entries,
                                       std::optional<std::size_t> selected) {
    fileEntries = entries;
    fileText = selected ? entries.at(*selected) : "";
}

void ScriptedSearchBar::SetDirectoryEntries(const std::vector<std::string>& entries) {
    directoryEntries = entries;
    selectedDirectory = entries.empty() ? std::nullopt : std::optional<std::size_t>(0);
}

std::string ScriptedSearchBar::SelectedDirectoryEntry() const {
    return selectedDirectory ? directoryEntries.at(*selectedDirectory) : "";
}

void ScriptedSearchBar::ChooseDirectory(std::string_view entry) {
    const auto found = std::find(directoryEntries.begin(), directoryEntries.end(), entry);
    // On failure ASSERT_NE returns from this function, so the earlier selection stays.
    ASSERT_NE(found, directoryEntries.end()) << "the directory list has no " << entry;
    selectedDirectory = static_cast<std::size_t>(found - directoryEntries.begin());
}

DirectoryListing ScriptedDirectories::List(const std::string& directory) const {
    const auto found = listings.find(directory);
    return found == listings.end() ? DirectoryListing{} : found->second;
}

void ScriptedDirectories::Add(const std::string& directory, const std::vector<std::string>& subdirectories) {
    DirectoryListing& listing = listings[directory];
    listing.opened = true;
    for (const std::string& name : subdirectories) listing.entries.push_back({name, true, EntryKind::Directory});
}

template <class Dialog>
bool ScriptedDialogs::Run(std::deque<DialogScript<Dialog>>& scripts, Dialog& dialog, std::string_view name) {
    log_.Add(ui::Dialog(name));
    if (scripts.empty()) {
        ADD_FAILURE() << name << " opened without a script";
        return false;
    }
    // The script leaves the queue before the dialog starts, so a dialog of the same class opened
    // by a step takes the next script.
    const DialogScript<Dialog> steps = std::move(scripts.front());
    scripts.pop_front();
    dialog.OnInitDialog();
    for (const auto& step : steps) {
        // The first step with a result ends the run and skips the rest. An Ok step that the dialog
        // refuses gives none, so the script goes on.
        if (const std::optional<bool> ended = step(dialog)) return *ended;
    }
    ADD_FAILURE() << name << " was still open at the end of its script";
    return false;
}

bool ScriptedDialogs::RunJumpDialog(CJumpDlg& dialog) { return Run(jump, dialog, "CJumpDlg"); }

bool ScriptedDialogs::RunSearchDriveDialog(CSearchDriveDlg& dialog) { return Run(drive, dialog, "CSearchDriveDlg"); }

bool ScriptedDialogs::RunSearchEnvDialog(CSearchEnvDlg& dialog) { return Run(env, dialog, "CSearchEnvDlg"); }
