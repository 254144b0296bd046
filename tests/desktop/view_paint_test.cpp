// A growing result is painted only where the window shows it: lines written into the lines in
// sight are painted at once; lines appended below the window leave it unpainted while the
// scroll bar follows them, and show when scrolled to.
#include <gtest/gtest.h>

#include <string>

#include <wx/frame.h>

#include "app/zanod_view.h"
#include "tests/common/settle_events.h"

namespace {

std::string Lines(int from, int count) {
    std::string lines;
    for (int n = from; n < from + count; ++n) lines += "line " + std::to_string(n) + "\r\n";
    return lines;
}

class ViewPaintTest : public testing::Test {
protected:
    void SetUp() override {
        frame_ = new wxFrame(nullptr, wxID_ANY, "paint", wxDefaultPosition, wxSize(500, 300));
        view_ = new CZanodView(frame_);
        view_->SetCaretPeriod(0);  // no blinking caret to paint
        view_->Bind(wxEVT_PAINT, &ViewPaintTest::CountPaint, this);
        frame_->Show();
        SettleEvents();
    }
    // The window is destroyed only when the toolkit is next idle, after the test has gone.
    void TearDown() override {
        view_->Unbind(wxEVT_PAINT, &ViewPaintTest::CountPaint, this);
        frame_->Destroy();
    }
    void CountPaint(wxPaintEvent& event) {
        ++paints_;
        event.Skip();
    }

    // Counts the paints of the view that what it does asks for: whatever it left to be
    // painted is painted when the window is updated.
    template <typename Action>
    int PaintsOf(Action action) {
        paints_ = 0;
        action();
        SettleEvents();
        view_->Update();
        return paints_;
    }
    // Writes the result as it now stands, as after a search's command.
    int PaintsOfWrite(const std::string& result) {
        result_ = result;
        return PaintsOf([this] {
            view_->ShowResultText(result_);
            view_->FinishResult();
        });
    }

    wxFrame* frame_ = nullptr;
    CZanodView* view_ = nullptr;
    std::string result_;
    int paints_ = 0;
};

}  // namespace

TEST_F(ViewPaintTest, LinesBelowTheWindowAreNotPaintedUntilScrolledTo) {
    view_->ShowResultText("");
    SettleEvents();
    EXPECT_GE(PaintsOfWrite(Lines(0, 3)), 1);
    EXPECT_GE(PaintsOfWrite(Lines(0, 5)), 1);  // into the lines in sight
    ASSERT_GE(PaintsOfWrite(Lines(0, 100)), 1);
    const int shown = view_->LinesOnScreen();
    ASSERT_LT(shown, 100);
    const int range = view_->GetScrollRange(wxVERTICAL);

    EXPECT_EQ(PaintsOfWrite(Lines(0, 300)), 0);
    EXPECT_GT(view_->GetScrollRange(wxVERTICAL), range);
    EXPECT_EQ(view_->GetLineCount(), 301);
    EXPECT_EQ(view_->GetFirstVisibleLine(), 0);

    const int top = 300 - shown + 1;
    EXPECT_GE(PaintsOf([&] { view_->ScrollToLine(top); }), 1);
    EXPECT_EQ(view_->GetFirstVisibleLine(), top);
    EXPECT_EQ(view_->GetLine(top), "line " + std::to_string(top) + "\r\n");
    // Now the end is in sight: what is appended there is painted.
    EXPECT_GE(PaintsOfWrite(Lines(0, 301)), 1);
}
