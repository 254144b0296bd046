#pragma once

#include <string>

#include "dialogs/combo_box_state.h"

// Dialog 138, "検索環境設定": the delimiters and brackets of the searches and the variant file.
class CSearchEnvDlg {
public:
    CSearchEnvDlg();

    // The dialog's values, named after the settings they edit.
    std::string Delimiter;     // combo 1006
    std::string KwicPosStart;  // combo 1007
    std::string ItaijiPath;    // combo 1008
    std::string ExceptEnd;     // combo 1009
    std::string ExceptStart;   // combo 1010
    std::string KwicPosEnd;    // combo 1011
    std::string GrepDelimiter; // combo 1020
    int NewlineDelimiter = 0;  // check 1019, "デリミッタをCR（\n）に設定する"
    int UseGrepDelimiter = 0;  // check 1021, a delimiter of one's own
    int IgnoreBlanks = 0;      // check 1022, "空白（スペース）を無視する"

    // The controls, each with its fixed list.
    ComboBoxState DelimiterBox;      // 1006
    ComboBoxState KwicPosStartBox;   // 1007
    ComboBoxState ItaijiPathBox;     // 1008
    ComboBoxState ExceptEndBox;      // 1009
    ComboBoxState ExceptStartBox;    // 1010
    ComboBoxState KwicPosEndBox;     // 1011
    ComboBoxState GrepDelimiterBox;  // 1020, enabled only with check 1021
    bool NewlineDelimiterChecked = false;  // 1019
    bool UseGrepDelimiterChecked = false;  // 1021
    bool IgnoreBlanksChecked = false;      // 1022

    // Shows the values; then the GREP records end at line ends again, whatever was chosen.
    void OnInitDialog();
    // Checks 1019 and 1021 are a pair of options: a click on either turns it on, the other off.
    void OnNewlineDelimiterClicked();
    void OnUseGrepDelimiterClicked();
    // Takes every control's text and state into the values; the dialog always closes.
    bool OnOK();

private:
    void ChooseGrepDelimiterMode(bool own);
};
