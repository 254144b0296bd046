#pragma once

#include <string>
#include <vector>

#include "dialogs/combo_box_state.h"
#include "search/search_settings.h"

// Dialog 138, "検索環境設定": the delimiters and brackets of the searches and the variant file.
class CSearchEnvDlg {
public:
    // The variant file's box offers the variant tables that come with the program (full paths).
    explicit CSearchEnvDlg(std::vector<std::string> shippedVariantTables = {});

    // The settings as the dialog opens on them and, after OK, as it leaves them. Which of them
    // it edits, and in which control, search_env_dlg.cpp names once for both ways.
    SearchSettings Settings;

    // The controls, each with its fixed list.
    ComboBoxState DelimiterBox;      // 1006
    ComboBoxState KwicPosStartBox;   // 1007
    ComboBoxState ItaijiPathBox;     // 1008
    ComboBoxState ExceptEndBox;      // 1009
    ComboBoxState ExceptStartBox;    // 1010
    ComboBoxState KwicPosEndBox;     // 1011
    ComboBoxState GrepDelimiterBox;  // 1020, enabled only with check 1021
    ComboBoxState InputEncodingBox;  // 1025, the names of the settings of the files' encoding
    bool NewlineDelimiterChecked = false;  // 1019, "デリミッタをCR（\n）に設定する"
    bool UseGrepDelimiterChecked = false;  // 1021, a delimiter of one's own
    bool IgnoreBlanksChecked = false;      // 1022, "空白（スペース）を無視する"
    bool RegularExpressionChecked = false; // 1024, the key is a regular expression
    bool AozoraNotationChecked = false;    // 1026, "青空文庫の注記を読む"
    bool KwicAllFilesChecked = false;      // 1027, "KWICで全ファイルを検索"

    // Shows the settings; then the GREP records end at line ends again, whatever was chosen,
    // and the box of the own delimiter starts empty.
    void OnInitDialog();
    // Button 1023, "参照...": the file the user chose in the file chooser becomes the variant file.
    void OnVariantFileChosen(const std::string& path);
    // Checks 1019 and 1021 are a pair of options: a click on either turns it on, the other off.
    void OnNewlineDelimiterClicked();
    void OnUseGrepDelimiterClicked();
    // Takes every enabled control's text and state into the settings (of the encoding box a
    // name it knows, in any case; another leaves the setting as it was); the dialog always
    // closes.
    bool OnOK();

private:
    void ChooseGrepDelimiterMode(bool own);
};
