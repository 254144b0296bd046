/*
 * Opens the two settings dialogs on copies of the current settings and copies the values back only
 * when the dialog's run returns true, so a dismissed dialog changes nothing.
 */
#include <string>
#include <utility>
#include <vector>

#include "dialogs/search_drive_dlg.h"
#include "dialogs/search_env_dlg.h"
#include "frame/main_frame.h"
#include "frame/shipped_variant_tables.h"
#include "texts/cp932_texts.h"

void CMainFrame::OnSearchDriveSettings() {
    CSearchDriveDlg dialog(platform_.drives);
    dialog.Path = settings_.SearchPath;
    dialog.CaseFlag = settings_.Case;
    dialog.SubDirFlag = settings_.SubDir;
    if (!platform_.dialogs.RunSearchDriveDialog(dialog)) return;
    settings_.Case = dialog.CaseFlag;
    settings_.SubDir = dialog.SubDirFlag;
    // The directory list is read again only for a changed path; Case and SubDir are taken over
    // either way.
    if (dialog.ChangesSearchPath(settings_.SearchPath)) {
        settings_.SearchPath = dialog.Path;
        FillDirectoryList();
    }
}

void CMainFrame::OnSearchEnvSettings() {
    std::vector<std::string> shipped;
    for (const ShippedVariantTable table : kShippedVariantTables) {
        // A table without a path is left out, so the dialog may be offered fewer than
        // kShippedVariantTables holds.
        if (auto path = ShippedVariantTablePath(platform_.program, table)) shipped.push_back(std::move(*path));
    }
    CSearchEnvDlg dialog(std::move(shipped));
    dialog.Settings = settings_;
    if (!platform_.dialogs.RunSearchEnvDialog(dialog)) return;
    settings_ = dialog.Settings;
    // Only a warning: the dialog has closed and the values stay.
    if (settings_.UseGrepDelimiter == 1 && settings_.GrepDelimiter.empty()) {
        platform_.messages.ShowMessage(texts::kMsgEnterDelimiter, texts::kCaptionGrep);
    }
}
