#pragma once

class CJumpDlg;
class CSearchDriveDlg;
class CSearchEnvDlg;

// Runs the frame's modal dialogs. A dialog object holds the dialog's logic and the state of
// its controls; the runner shows it and calls, in this order: its OnInitDialog once it is
// open, its handlers as the user works the controls (after putting what the user typed or
// picked into the control state), and its OnOK when OK is pressed. OnOK returns false to keep
// the dialog open. Run returns true when the dialog ended with OK, false for Cancel (button
// 2, Esc or closing the window).
class DialogRunner {
public:
    virtual ~DialogRunner() = default;
    virtual bool RunJumpDialog(CJumpDlg& dialog) = 0;
    virtual bool RunSearchDriveDialog(CSearchDriveDlg& dialog) = 0;
    virtual bool RunSearchEnvDialog(CSearchEnvDlg& dialog) = 0;
};
