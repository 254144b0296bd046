#pragma once

#include <wx/cmndata.h>
#include <wx/stc/stc.h>

// The view's printing: print with the print dialog, print at once, print preview and the
// printer set-up, which keeps the paper, the orientation and the margins between jobs.
class CViewPrinting {
public:
    CViewPrinting(wxWindow& owner, wxStyledTextCtrl& view);

    void Print(bool withDialog);
    // The preview window; without one (on Windows, when no printer is installed) a message box
    // says so.
    void Preview();
    void PrinterSetup();

private:
    wxString Title() const;

    wxWindow& owner_;
    wxStyledTextCtrl& view_;
    wxPageSetupDialogData pageSetup_;
};

// Binds the printer set-up, print, direct print and print preview commands (57606 to 57609)
// of the window to the view's printing.
void BindPrintCommands(wxWindow& owner, wxStyledTextCtrl& view);
