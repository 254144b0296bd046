#include "dialogs/search_drive_dlg.h"

#include <algorithm>

#include "dialogs/list_order.h"
#include "search/mbcs.h"

namespace {

std::string_view FirstChar(std::string_view text) {
    return text.empty() ? text : text.substr(0, CharLength(text, 0));
}

// Where drives are letters: the drive's letter is the path's first character, in either case.
bool LetterDriveHolds(const SearchDrive& drive, std::string_view path) {
    return !path.empty() && !drive.root.empty() &&
           CompareIgnoringCase(FirstChar(drive.root), FirstChar(path)) == 0;
}

// Elsewhere: the path is the drive's root or lies below it.
bool RootHolds(std::string_view root, std::string_view path) {
    if (root.empty() || !path.starts_with(root)) return false;
    return path.size() == root.size() || root.back() == '/' || path[root.size()] == '/';
}

}  // namespace

CSearchDriveDlg::CSearchDriveDlg(const DriveList& drives) : drives_(drives) {}

void CSearchDriveDlg::OnInitDialog() {
    SubDirChecked = SubDirFlag == 1;
    CaseChecked = CaseFlag == 1;
    DriveEntries = drives_.Drives();
    std::stable_sort(DriveEntries.begin(), DriveEntries.end(), [](const SearchDrive& a, const SearchDrive& b) {
        return CompareIgnoringCase(a.entry, b.entry) < 0;
    });
    SelectedDrive.reset();
    if (DriveEntries.empty()) return;
    SelectedDrive = DriveHolding(Path).value_or(0);
}

std::optional<std::size_t> CSearchDriveDlg::DriveHolding(std::string_view path) const {
    if (drives_.HasDriveLetters()) {
        const auto holding = std::find_if(DriveEntries.begin(), DriveEntries.end(),
                                          [&](const SearchDrive& drive) { return LetterDriveHolds(drive, path); });
        if (holding == DriveEntries.end()) return std::nullopt;
        return static_cast<std::size_t>(holding - DriveEntries.begin());
    }
    // The root holds every path: the drive nearest to the path is the one it lies on.
    std::optional<std::size_t> nearest;
    std::size_t longestRoot = 0;
    for (std::size_t drive = 0; drive < DriveEntries.size(); ++drive) {
        const std::string& root = DriveEntries[drive].root;
        if (RootHolds(root, path) && root.size() > longestRoot) {
            nearest = drive;
            longestRoot = root.size();
        }
    }
    return nearest;
}

void CSearchDriveDlg::OnDriveSelectionChange() {
    if (SelectedDrive && *SelectedDrive < DriveEntries.size()) Path = DriveEntries[*SelectedDrive].root;
}

bool CSearchDriveDlg::OnOK() {
    CaseFlag = CaseChecked ? 1 : 0;
    SubDirFlag = SubDirChecked ? 1 : 0;
    return true;
}

bool CSearchDriveDlg::ChangesSearchPath(std::string_view searchPath) const {
    if (drives_.HasDriveLetters()) return FirstChar(Path) != FirstChar(searchPath);
    if (Path == searchPath) return false;
    // The root of the drive the directory already lies on keeps the directory, as the same
    // letter does where drives are letters.
    const std::optional<std::size_t> holding = DriveHolding(searchPath);
    return !holding || DriveEntries[*holding].root != Path;
}
