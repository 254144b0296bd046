#pragma once

#include <wx/window.h>

#include "dialogs/dialog_runner.h"

// The frame's modal dialogs as windows over their owner, the main window.
class WxDialogRunner final : public DialogRunner {
public:
    explicit WxDialogRunner(wxWindow* owner) : owner_(owner) {}
    bool RunJumpDialog(CJumpDlg& dialog) override;
    bool RunSearchDriveDialog(CSearchDriveDlg& dialog) override;
    bool RunSearchEnvDialog(CSearchEnvDlg& dialog) override;

private:
    wxWindow* owner_;
};
