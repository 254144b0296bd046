#pragma once

#include <wx/window.h>

#include "platform/dialog_runner.h"

// Stands in for the settings and jump dialogs until their windows exist: says so, and ends
// as Cancel does, so nothing changes.
class UnbuiltDialogs final : public DialogRunner {
public:
    explicit UnbuiltDialogs(wxWindow* owner) : owner_(owner) {}
    bool RunJumpDialog(CJumpDlg&) override { return Unbuilt(); }
    bool RunSearchDriveDialog(CSearchDriveDlg&) override { return Unbuilt(); }
    bool RunSearchEnvDialog(CSearchEnvDlg&) override { return Unbuilt(); }

private:
    bool Unbuilt();
    wxWindow* owner_;
};
