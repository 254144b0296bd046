// The view wraps only while some line may be too wide for it: a text of short lines is shown
// without wrapping, exactly as wrapped; a long line, written, typed or made long by a narrower
// window, turns wrapping on.
#include <gtest/gtest.h>

#include <string>

#include <wx/frame.h>

#include "app/zanod_view.h"
#include "platform/wx/wx_text.h"
#include "tests/common/settle_events.h"

namespace {

std::string Cp932(const char* utf8) { return *WxToCp932(Utf8ToWx(utf8)); }

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

class ViewWrapTest : public testing::Test {
protected:
    void SetUp() override {
        frame_ = new wxFrame(nullptr, wxID_ANY, "wrap", wxDefaultPosition, wxSize(600, 400));
        view_ = new CZanodView(frame_);
        frame_->Show();
        SettleEvents();
    }
    void TearDown() override { frame_->Destroy(); }

    bool Wraps() const { return view_->GetWrapMode() != wxSTC_WRAP_NONE; }

    wxFrame* frame_ = nullptr;
    CZanodView* view_ = nullptr;
};

}  // namespace

TEST_F(ViewWrapTest, ShortLinesAreShownUnwrappedAndALongLineWraps) {
    const std::string shortLine = Repeated(Cp932("国"), 10) + "ab\r\n";
    view_->SetDocumentText(Repeated(shortLine, 50));
    SettleEvents();
    EXPECT_FALSE(Wraps());
    EXPECT_EQ(view_->LineCount(), 51);

    view_->ShowResultText("");
    const std::string result = Repeated(shortLine, 5) + Repeated(Cp932("語"), 200) + "\r\n";
    view_->ShowResultText(result);
    view_->FinishResult();
    SettleEvents();
    EXPECT_TRUE(Wraps());
    EXPECT_GT(view_->LineCount(), 5 + 2);
}

TEST_F(ViewWrapTest, ATypedLongLineOrANarrowerWindowTurnsWrappingOn) {
    const std::string text = Repeated(Repeated(Cp932("国"), 16) + "\r\n", 20);
    view_->SetDocumentText(text);
    SettleEvents();
    ASSERT_FALSE(Wraps());
    view_->InsertText(0, Utf8ToWx(std::string(300, 'x')));
    SettleEvents();
    EXPECT_TRUE(Wraps());

    view_->SetDocumentText(text);
    SettleEvents();
    ASSERT_FALSE(Wraps());
    frame_->SetSize(wxSize(200, 400));
    SettleEvents();
    EXPECT_TRUE(Wraps());
    frame_->SetSize(wxSize(600, 400));
    SettleEvents();
    EXPECT_FALSE(Wraps());
}

// The widest lines the view leaves unwrapped would not wrap either: the bound never lets a
// line through that the control would break.
TEST_F(ViewWrapTest, TheWidestUnwrappedLinesFitTheWindow) {
    for (const char* character : {"国", "W", "ｱ", "\xe2\x91\xa0" /* ① */}) {
        std::string line;
        std::string widest;
        for (;;) {
            line += Cp932(character);
            view_->SetDocumentText(line);
            if (Wraps()) break;
            widest = line;
        }
        ASSERT_FALSE(widest.empty()) << character;
        view_->SetDocumentText(widest);
        view_->SetWrapMode(wxSTC_WRAP_CHAR);
        SettleEvents();
        EXPECT_EQ(view_->WrapCount(0), 1) << character;
    }
}
