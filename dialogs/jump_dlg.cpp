/*
 * Keeps the jump dialog's values and controls in step; focus is only noted in a flag, which
 * TakeNumberFocusRequest hands to the window and clears.
 */
#include "dialogs/jump_dlg.h"

#include <optional>
#include <utility>

#include "search/text_fields.h"
#include "texts/cp932_texts.h"

CJumpDlg::CJumpDlg(MessageReporter& messages) : messages_(messages) {}

void CJumpDlg::OnInitDialog() {
    NumberText = std::to_string(Number);
    ChooseCount(0);
}

void CJumpDlg::OnLineRadio() { ChooseCount(0); }

void CJumpDlg::OnCharacterRadio() { ChooseCount(1); }

bool CJumpDlg::OnOK() {
    const std::optional<int> number = ParseDecimalInt(NumberText);
    if (!number) {
        messages_.ShowMessage(texts::kMsgEnterInteger, kApplicationTitle);
        numberFocusRequested_ = true;
        return false;
    }
    // Number takes any integer that parses, even one the dialog then refuses: a typed 0 leaves
    // Number at 0 and the dialog open.
    Number = *number;
    if (Number >= 1) return true;
    numberFocusRequested_ = true;
    return false;
}

bool CJumpDlg::TakeNumberFocusRequest() { return std::exchange(numberFocusRequested_, false); }

void CJumpDlg::ChooseCount(int byCharacters) {
    ByCharacters = byCharacters;
    LineRadioOn = byCharacters == 0;
    CharacterRadioOn = byCharacters == 1;
    numberFocusRequested_ = true;
}
