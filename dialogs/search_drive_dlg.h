#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drive_list.h"

// Dialog 136, "検索ドライブ設定": the drive to search and the two flags kept with it.
class CSearchDriveDlg {
public:
    explicit CSearchDriveDlg(const DriveList& drives);

    // The dialog's values.
    std::string Path;
    int CaseFlag = 0;
    int SubDirFlag = 0;

    // The controls: check boxes 1003 "サブディレクトリの検索" and 1004 "大文字/小文字を区別",
    // and combo box 104 with the drives, sorted by their entries.
    bool SubDirChecked = false;
    bool CaseChecked = false;
    std::vector<SearchDrive> DriveEntries;
    std::optional<std::size_t> SelectedDrive;

    // Shows the flags, lists the drives and selects the drive of Path (else the first one).
    void OnInitDialog();
    // After the user selected another entry of combo box 104: its root becomes Path.
    void OnDriveSelectionChange();
    // Takes the check boxes into the flags; the dialog always closes.
    bool OnOK();

    // Whether Path, after OK, is to replace the search directory: where drives are letters
    // when its first character differs from the directory's, elsewhere when it is neither the
    // directory nor the root of the drive that holds it.
    bool ChangesSearchPath(std::string_view searchPath) const;

private:
    // The entry of DriveEntries whose drive holds the path, if any.
    std::optional<std::size_t> DriveHolding(std::string_view path) const;

    const DriveList& drives_;
};
