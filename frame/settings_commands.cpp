#include "dialogs/search_drive_dlg.h"
#include "dialogs/search_env_dlg.h"
#include "frame/main_frame.h"
#include "texts/cp932_texts.h"

void CMainFrame::OnSearchDriveSettings() {
    CSearchDriveDlg dialog(platform_.drives);
    dialog.Path = settings_.SearchPath;
    dialog.CaseFlag = settings_.Case;
    dialog.SubDirFlag = settings_.SubDir;
    if (!platform_.dialogs.RunSearchDriveDialog(dialog)) return;
    settings_.Case = dialog.CaseFlag;
    settings_.SubDir = dialog.SubDirFlag;
    if (dialog.ChangesSearchPath(settings_.SearchPath)) {
        settings_.SearchPath = dialog.Path;
        FillDirectoryList();
    }
}

void CMainFrame::OnSearchEnvSettings() {
    CSearchEnvDlg dialog;
    dialog.Delimiter = settings_.Delimiter;
    dialog.KwicPosStart = settings_.KwicPosStart;
    dialog.KwicPosEnd = settings_.KwicPosEnd;
    dialog.IgnoreBlanks = settings_.IgnoreBlanks;
    dialog.ExceptStart = settings_.ExceptStart;
    dialog.ExceptEnd = settings_.ExceptEnd;
    dialog.ItaijiPath = settings_.ItaijiPath;
    if (!platform_.dialogs.RunSearchEnvDialog(dialog)) return;
    settings_.Delimiter = dialog.Delimiter;
    settings_.KwicPosStart = dialog.KwicPosStart;
    settings_.KwicPosEnd = dialog.KwicPosEnd;
    settings_.IgnoreBlanks = dialog.IgnoreBlanks;
    settings_.UseGrepDelimiter = dialog.UseGrepDelimiter;
    if (settings_.UseGrepDelimiter == 1) {
        settings_.GrepDelimiter = dialog.GrepDelimiter;
        // Only a warning: the dialog has closed and the values stay.
        if (settings_.GrepDelimiter.empty()) {
            platform_.messages.ShowMessage(texts::kMsgEnterDelimiter, texts::kCaptionGrep);
        }
    }
    settings_.ExceptStart = dialog.ExceptStart;
    settings_.ExceptEnd = dialog.ExceptEnd;
    settings_.ItaijiPath = dialog.ItaijiPath;
}
