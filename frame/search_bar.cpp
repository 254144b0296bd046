#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "dialogs/list_order.h"
#include "frame/bar_text.h"
#include "frame/main_frame.h"
#include "frame/parent_directory.h"
#include "platform/native_path.h"
#include "search/file_field.h"
#include "search/text_encoding.h"
#include "texts/cp932_texts.h"

namespace {

constexpr std::string_view kFixedFilePatterns[] = {"*.txt", "*.db"};
constexpr std::string_view kParentEntry = "[..]";

}  // namespace

void CMainFrame::FillFileCombo() {
    std::vector<std::string> entries(std::begin(kFixedFilePatterns), std::end(kFixedFilePatterns));
    SortLikeList(entries);
    if (std::find(entries.begin(), entries.end(), settings_.FilePattern) != entries.end()) {
        platform_.searchBar.SetFileEntries(entries, std::nullopt);
        return;
    }
    // Inserted after the sort, so that the user's own pattern stands first, where index 0 points.
    entries.insert(entries.begin(), settings_.FilePattern);
    platform_.searchBar.SetFileEntries(entries, 0);
}

void CMainFrame::FillDirectoryList() {
    std::vector<std::string> entries;
    // ParentDirectory gives a root back unchanged, so a root such as "/" gets no way up.
    if (ParentDirectory(settings_.SearchPath) != settings_.SearchPath) entries.emplace_back(kParentEntry);
    // A directory that cannot be listed still offers the way up.
    for (const DirectoryEntry& entry : platform_.directories.List(settings_.SearchPath).entries) {
        // The brackets mark a directory and are cut off again in OnDirectorySelectionChange.
        if (entry.kind == EntryKind::Directory && entry.hasCp932Name) entries.push_back("[" + entry.name + "]");
    }
    SortLikeList(entries);
    platform_.searchBar.SetDirectoryEntries(entries);
    platform_.searchBar.SetDirectoryLabel(settings_.SearchPath);
}

// Files read in another encoding than CP932, and gaiji notations read as the characters they
// name, may hold characters that CP932 lacks, and the key may name them.
OutsideCharacters CMainFrame::KeyOutsideCharacters() const {
    const bool outsideMet = InputEncodingOrCp932(settings_.InputEncoding) != InputEncoding::Cp932 || settings_.AozoraNotation != 0;
    return outsideMet ? OutsideCharacters::GivenCodes : OutsideCharacters::Refused;
}

bool CMainFrame::TakeKey(std::size_t limit) {
    const std::optional<std::string> key = platform_.searchBar.KeyText(KeyOutsideCharacters());
    keyUnwritable_ = !key;
    if (key) settings_.SearchString = WholeCharsWithin(*key, limit);
    return key.has_value();
}

bool CMainFrame::ReadSearchBar() {
    // The key is taken first, so a refused key leaves FilePattern, SearchPath and the history as
    // they were.
    if (!TakeKey(kBarTextLimit)) {
        ShowUnwritableKey();
        return false;
    }
    settings_.FilePattern = WholeCharsWithin(platform_.searchBar.FileText(), kBarTextLimit);
    // A directory is taken whole: a cut one would be another directory.
    settings_.SearchPath = platform_.searchBar.DirectoryLabel();
    if (!settings_.SearchString.empty()) {
        // The history gets the key as it is searched, after TakeKey has cut it to the limit.
        keyHistory_.Add(settings_.SearchString);
        platform_.searchBar.SetKeyHistory(keyHistory_.Keys());
    }
    return true;
}

void CMainFrame::ShowUnwritableKey() {
    platform_.messages.ShowMessage(texts::kMsgUnwritableKey, texts::kCaptionKeyInput);
}

void CMainFrame::OnDirectorySelectionChange() {
    // The box is modal, but the toolkit may still hand over a choice made in the list, or a
    // return of the focus that reopens it, while the box waits.
    if (enteringDirectory_) return;
    const std::string entry = platform_.searchBar.SelectedDirectoryEntry();
    // Tested before the size check below, which "[..]" would also pass and be joined to the path
    // as "..".
    if (entry == kParentEntry) {
        settings_.SearchPath = ParentDirectory(settings_.SearchPath);
    } else if (entry.size() >= 2) {
        // Drops the brackets: "[data]" has 6 bytes, so 4 are taken from offset 1, giving "data".
        settings_.SearchPath = JoinPath(settings_.SearchPath, std::string_view(entry).substr(1, entry.size() - 2));
    } else {
        return;  // nothing selected
    }
    enteringDirectory_ = true;
    // SearchPath is already the new directory here, while the bar's label and list still show the
    // old one until FillDirectoryList runs.
    platform_.messages.ShowMessage(entry, settings_.SearchPath);
    enteringDirectory_ = false;
    FillDirectoryList();
}

void CMainFrame::OnDirectoryListFocus() {
    if (!enteringDirectory_) platform_.searchBar.OpenDirectoryList();
}

void CMainFrame::EnterDirectory(std::string_view path) {
    std::string directory(path);
    // A separator at the end names the same directory, but would stay in every path joined to it.
    while (directory.size() > 1 && directory.back() == kPathSeparator &&
           !(kDriveLetters && directory[directory.size() - 2] == ':')) {
        directory.pop_back();
    }
    if (!platform_.directories.List(directory).opened) {
        platform_.messages.ShowMessage(std::string(texts::kMsgCannotOpenDirectory) + directory, kApplicationTitle);
        FillDirectoryList();  // the box shows the list's first entry again
        return;
    }
    settings_.SearchPath = directory;
    FillDirectoryList();
}

void CMainFrame::TakeDroppedPaths(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    const auto isDirectory = [this](const std::string& path) { return platform_.directories.List(path).opened; };
    if (paths.size() == 1 && isDirectory(paths.front())) {
        EnterDirectory(paths.front());
        return;
    }
    const std::string directory = ParentDirectory(paths.front());
    // The names follow their folder's path and its separator (the root ends in one already).
    const std::size_t nameStart = directory.size() + (directory.ends_with(kPathSeparator) ? 0 : 1);
    std::string names;
    for (const std::string& path : paths) {
        if (isDirectory(path) || ParentDirectory(path) != directory || path.size() <= nameStart) continue;
        if (!names.empty()) names += ';';
        names += path.substr(nameStart);
    }
    if (names.empty()) return;
    settings_.FilePattern = names;
    FillFileCombo();
    EnterDirectory(directory);
}
