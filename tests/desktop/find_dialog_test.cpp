// The view's find dialog over the real view: its memory of where the first search began
// starts afresh when the dialog opens and when its search finds nothing; its options search
// backward, by case and by whole words.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "app/find/view_find_dialog.h"
#include "app/zanod_view.h"
#include "platform/wx/wx_text.h"
#include "tests/scripted/find_option_cases.h"

namespace {

using TextRange = ResultTextView::TextRange;

const std::string kKey = *WxToCp932(Utf8ToWx("学"));

// A real view in a shown window, with a text.
class ViewTest : public testing::Test {
protected:
    void Show(const std::string& text) {
        frame_ = new wxFrame(nullptr, wxID_ANY, "find", wxDefaultPosition, wxSize(500, 400));
        view_ = new CZanodView(frame_);
        frame_->Show();
        view_->SetDocumentText(text);
    }
    void TearDown() override { frame_->Destroy(); }

    wxFrame* frame_ = nullptr;
    CZanodView* view_ = nullptr;
    ViewFind find_;
};

class FindDialogTest : public ViewTest {
protected:
    void SetUp() override {
        Show(*WxToCp932(Utf8ToWx("学A\r\n学B\r\n学C\r\n学D\r\n")));
        // From the third line FIND runs to the end, wraps to the first two lines, then finds
        // nothing more.
        view_->Select({8, 8});
        for (const long start : {8, 12, 0, 4}) {
            ASSERT_TRUE(find_.FindText(*view_, kKey));
            ASSERT_EQ(view_->Selection(), (TextRange{start, start + 1}));
        }
        ASSERT_FALSE(find_.FindText(*view_, kKey));
    }
};

class FindOptionsTest : public ViewTest {
protected:
    void SetUp() override { Show(find_option_cases::kText); }
};

}  // namespace

TEST_F(FindDialogTest, OpeningItStartsTheMemoryAfresh) {
    CViewFindDialog dialog(*view_, *view_, find_);
    dialog.Open();
    ASSERT_TRUE(find_.FindText(*view_, kKey));
    EXPECT_EQ(view_->Selection(), (TextRange{8, 9}));
}

TEST_F(FindDialogTest, FindingNothingStartsTheMemoryAfresh) {
    CViewFindDialog dialog(*view_, *view_, find_);
    EXPECT_FALSE(dialog.FindNext("ZZZ", {}));
    EXPECT_EQ(view_->Selection(), (TextRange{4, 5}));
    ASSERT_TRUE(find_.FindText(*view_, kKey));
    EXPECT_EQ(view_->Selection(), (TextRange{8, 9}));
}

TEST_F(FindDialogTest, ItSearchesAsFindDoes) {
    // Started afresh at the second line: the third, the fourth, the wrap to the first line.
    CViewFindDialog dialog(*view_, *view_, find_);
    dialog.Open();
    for (const long start : {8, 12, 0}) {
        ASSERT_TRUE(dialog.FindNext(Utf8ToWx("学"), {}));
        EXPECT_EQ(view_->Selection(), (TextRange{start, start + 1}));
    }
}

TEST_F(FindOptionsTest, EachOptionNarrowsOrTurnsTheSearch) {
    for (const auto& c : find_option_cases::Cases()) {
        EXPECT_EQ(find_option_cases::StartsFound(*view_, c), c.starts) << c.what;
    }
}

TEST_F(FindOptionsTest, TheDialogsOptionsReachTheSearch) {
    CViewFindDialog dialog(*view_, *view_, find_);
    view_->Select({12, 12});
    dialog.Open();
    wxWindow* window = nullptr;
    for (wxWindow* top : wxTopLevelWindows) {
        if (dynamic_cast<wxFindReplaceDialog*>(top) != nullptr) window = top;
    }
    ASSERT_NE(window, nullptr);
    // Up, whole words, by case: from the end, the last "ab" and then the first.
    for (const long start : {10, 0}) {
        wxFindDialogEvent event(wxEVT_FIND_NEXT, window->GetId());
        event.SetFindString("ab");
        event.SetFlags(wxFR_MATCHCASE | wxFR_WHOLEWORD);
        window->GetEventHandler()->ProcessEvent(event);
        EXPECT_EQ(view_->Selection(), (TextRange{start, start + 2}));
    }
    window->Destroy();
}
