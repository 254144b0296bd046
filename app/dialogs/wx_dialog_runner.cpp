/*
 * Each dialog window lives on the stack for the length of its modal loop. The result is true only
 * when it ended with wxID_OK; the values stay in the caller's logic object.
 */
#include "app/dialogs/wx_dialog_runner.h"

#include "app/dialogs/jump_dlg_window.h"
#include "app/dialogs/search_drive_dlg_window.h"
#include "app/dialogs/search_env_dlg_window.h"

bool WxDialogRunner::RunJumpDialog(CJumpDlg& dialog) {
    CJumpDlgWindow window(owner_, dialog);
    return window.ShowModal() == wxID_OK;
}

bool WxDialogRunner::RunSearchDriveDialog(CSearchDriveDlg& dialog) {
    CSearchDriveDlgWindow window(owner_, dialog);
    return window.ShowModal() == wxID_OK;
}

bool WxDialogRunner::RunSearchEnvDialog(CSearchEnvDlg& dialog) {
    CSearchEnvDlgWindow window(owner_, dialog);
    return window.ShowModal() == wxID_OK;
}
