/*
 * Checks the frame's jump commands: to the top, to the end, back to the previous place and to a
 * number typed in a dialog. The tests call the commands on the frame and compare the scripted
 * view's caret, the jump origin and the log of what was shown. A completed jump leaves the start
 * of the line it came from as the origin, and the previous command goes back there. Dialog answers
 * must be queued before the command that opens the dialog.
 */
#include <string>

#include "frame_fixture.h"

namespace {

// Three lines of 10 characters and their line breaks: lines start at 0, 11 and 22; the text
// ends at 33, where an empty fourth line starts.
constexpr std::string_view kText = "0123456789\r\nabcdefghij\r\nABCDEFGHIJ\r\n";

class JumpTest : public FrameTest {
protected:
    void SetUp() override {
        Create();
        view().ShowResultText(kText);
        platform_.log.Clear();
    }
    // Reads platform_ directly because the fixture's view() is not const. With nothing selected,
    // the start of the selection is the caret.
    long Caret() const { return platform_.view.Selection().start; }
    void AnswerJump(DialogScript<CJumpDlg> script) { platform_.dialogs.jump.push_back(std::move(script)); }
    // The text is captured by value: the step runs later, inside OnJumpPosition, when the argument
    // is gone.
    static auto Type(std::string text) {
        return script::Act([text](CJumpDlg& dialog) { dialog.NumberText = text; });
    }
    static auto ChooseCharacters() {
        return script::Act([](CJumpDlg& dialog) { dialog.OnCharacterRadio(); });
    }
};

TEST_F(JumpTest, TopAndEndSaveTheLineOfTheCaret) {
    view().SetCaret(15);
    frame().OnJumpEnd();
    EXPECT_EQ(Caret(), 33);
    // The caret was at 15, but the start of its line is stored, not the caret itself.
    EXPECT_EQ(frame().JumpOrigin(), 11);
    frame().OnJumpTop();
    EXPECT_EQ(Caret(), 0);
    EXPECT_EQ(frame().JumpOrigin(), 33);
    EXPECT_TRUE(platform_.log.All().empty());
}

// With no jump made before, the target is 1, not 0. Leaving 25 stores 22, so the second press goes
// to 22 and, leaving 1, stores 0; that is why the third lands on 0 and not on 1 again.
TEST_F(JumpTest, PreviousFirstGoesToPosition1ThenSwapsBetweenTwoLineStarts) {
    view().SetCaret(25);
    frame().OnJumpPrevious();
    EXPECT_EQ(Caret(), 1);
    EXPECT_EQ(frame().JumpOrigin(), 22);
    frame().OnJumpPrevious();
    EXPECT_EQ(Caret(), 22);
    frame().OnJumpPrevious();
    EXPECT_EQ(Caret(), 0);
    frame().OnJumpPrevious();
    EXPECT_EQ(Caret(), 22);
}

TEST_F(JumpTest, OnAnEmptyViewTopAndEndBothGoTo0) {
    view().ShowResultText("");
    frame().OnJumpEnd();
    EXPECT_EQ(Caret(), 0);
    frame().OnJumpTop();
    EXPECT_EQ(Caret(), 0);
}

// The number goes to a line start or a character, counted from 1; past the text is its end.
TEST_F(JumpTest, APositionIsALineOrACharacterNumber) {
    struct Case {
        std::string typed;
        bool characters;
        long caret;
    } cases[] = {
        {"1", false, 0}, {"2", false, 11}, {" +3\t", false, 22}, {"4", false, 33}, {"5", false, 33},
        {"2147483647", false, 33}, {"1", true, 0}, {"12", true, 11}, {"34", true, 33}, {"99", true, 33},
    };
    for (const Case& c : cases) {
        view().SetCaret(5);
        DialogScript<CJumpDlg> answer{Type(c.typed)};
        if (c.characters) answer.push_back(ChooseCharacters());
        answer.push_back(script::Ok);
        AnswerJump(answer);
        frame().OnJumpPosition();
        EXPECT_EQ(Caret(), c.caret) << c.typed;
        EXPECT_EQ(frame().JumpOrigin(), 0) << c.typed;
    }
}

TEST_F(JumpTest, LineNumbersCountTheLinesAsTheViewWrapsThem) {
    view().SetWrapWidth(4);  // "0123" "4567" "89" then "abcd" ...
    AnswerJump({Type("4"), script::Ok});
    frame().OnJumpPosition();
    EXPECT_EQ(Caret(), 11);
}

TEST_F(JumpTest, CancelLeavesTheCaretAndTheOriginAsTheyWere) {
    view().SetCaret(25);
    frame().OnJumpTop();
    view().SetCaret(15);
    AnswerJump({Type("3"), script::Cancel});
    frame().OnJumpPosition();
    EXPECT_EQ(Caret(), 15);
    // Still the 22 that OnJumpTop stored; a completed jump from 15 would have stored 11.
    EXPECT_EQ(frame().JumpOrigin(), 22);
    EXPECT_EQ(platform_.log.All(), (std::vector<UiEvent>{ui::Dialog("CJumpDlg")}));
}

TEST_F(JumpTest, TheDialogOpensWithLine1SelectedWhateverWasChosenLastTime) {
    AnswerJump({ChooseCharacters(), Type("7"), script::Ok});
    frame().OnJumpPosition();
    AnswerJump({script::Act([](CJumpDlg& dialog) {
                    EXPECT_EQ(dialog.NumberText, "1");
                    EXPECT_TRUE(dialog.LineRadioOn);
                    EXPECT_FALSE(dialog.CharacterRadioOn);
                    EXPECT_EQ(dialog.ByCharacters, 0);
                    EXPECT_TRUE(dialog.TakeNumberFocusRequest());
                }),
                script::Cancel});
    frame().OnJumpPosition();
    // Shows that the second script was taken too; had its dialog not opened, the expectations
    // inside it would not have run.
    EXPECT_TRUE(platform_.dialogs.jump.empty());
}

// What the user sees: the message for a text that is no number, nothing for a number below 1,
// and the dialog stays open until the number is good.
TEST_F(JumpTest, TheDialogKeepsAskingUntilTheNumberIsGood) {
    std::vector<bool> focused;
    auto focus = script::Act([&](CJumpDlg& dialog) { focused.push_back(dialog.TakeNumberFocusRequest()); });
    // A refused number asks for the focus again, with or without a message, and taking the request
    // clears it: hence false for the second of the two takes in a row. The four messages come from
    // "abc", "2 x", the number too large for an int and the empty text.
    AnswerJump({focus, Type("abc"), script::Ok, focus, Type("0"), script::Ok, focus, Type("-4"), script::Ok,
                Type("2 x"), script::Ok, Type("99999999999"), script::Ok, Type(""), script::Ok, focus, focus,
                Type("3"), script::Ok});
    frame().OnJumpPosition();
    const UiEvent enterInteger = ui::Box("zanod", "整数を入力してください。");
    EXPECT_EQ(platform_.log.All(),
              (std::vector<UiEvent>{ui::Dialog("CJumpDlg"), enterInteger, enterInteger, enterInteger, enterInteger}));
    EXPECT_EQ(focused, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(Caret(), 22);
}

}  // namespace
