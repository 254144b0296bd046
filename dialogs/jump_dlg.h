#pragma once

#include <string>

#include "platform/message_reporter.h"

// Dialog 146, "ジャンプ先指定": asks for a line number or a character number.
class CJumpDlg {
public:
    explicit CJumpDlg(MessageReporter& messages);

    // The dialog's values: the number (counted from 1), and 1 when it counts characters,
    // 0 when it counts lines.
    int Number = 1;
    int ByCharacters = 0;

    // The controls: edit 1015 and the radio buttons 1013 "行数指定" and 1014 "文字数指定".
    std::string NumberText;
    bool LineRadioOn = false;
    bool CharacterRadioOn = false;

    // The dialog opens showing the number, counting lines, with the number's text selected.
    void OnInitDialog();
    // A click or a double click on radio 1013, or on radio 1014.
    void OnLineRadio();
    void OnCharacterRadio();
    // Reads edit 1015. False keeps the dialog open: after "整数を入力してください。" for a
    // text that is no integer, or silently for a number below 1.
    bool OnOK();

    // True once for every time the dialog put the focus in edit 1015 with its whole text
    // selected; the window then does so.
    bool TakeNumberFocusRequest();

private:
    void ChooseCount(int byCharacters);

    MessageReporter& messages_;
    bool numberFocusRequested_ = false;
};
