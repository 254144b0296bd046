/*
 * Declares a dialog window that keeps pointers to its controls beside a reference to the logic
 * whose state they show.
 */
#pragma once

#include <utility>
#include <vector>

#include "app/dialogs/template_dialog.h"

class wxCheckBox;
class wxComboBox;

class CSearchEnvDlg;
struct ComboBoxState;

// The window of dialog 138, "検索環境設定", over its logic.
class CSearchEnvDlgWindow final : public CTemplateDialog {
public:
    CSearchEnvDlgWindow(wxWindow* parent, CSearchEnvDlg& dialog);

private:
    void OnInit(wxInitDialogEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnBrowseVariantFile(wxCommandEvent& event);
    void ShowGrepDelimiterMode();

    CSearchEnvDlg& dialog_;
    // Pairs each combo box with its state inside dialog_. The constructor takes these addresses
    // through dialog_, which must therefore stay declared before this member.
    std::vector<std::pair<wxComboBox*, ComboBoxState*>> boxes_;
    wxComboBox* grepDelimiter_;
    wxCheckBox* newlineDelimiter_;
    wxCheckBox* useGrepDelimiter_;
    wxCheckBox* ignoreBlanks_;
    wxCheckBox* regularExpression_;
    wxCheckBox* aozoraNotation_;
    wxCheckBox* kwicAllFiles_;
};
