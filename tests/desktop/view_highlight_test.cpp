// The hits of a result are marked in the real view with an indicator, read back from the
// control: the key column of KWIC lines, every key form in GREP hit lines, a regular expression's
// hits where they stand, after a sort (the text written anew) and after the user's edits; the
// text itself stays as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/frame.h>

#include "app/hit_indicator.h"
#include "app/zanod_view.h"
#include "platform/wx/wx_text.h"
#include "tests/common/settle_events.h"

namespace {

std::string Cp932(const std::string& utf8) { return *WxToCp932(Utf8ToWx(utf8)); }

const std::string kKwicHeader = "検索キー：［国］［國］\r\n検索結果：\r\n";
const std::string kLine1 = "【一】　　　　　　　　　　あいうえおかきくけこさし［国］すせそ\r\n";
const std::string kLine2 = "【二】　　　　　　　　　　［國］うえおかきくけこさし［國］たちつ\r\n";

class ViewHighlightTest : public testing::Test {
protected:
    void SetUp() override {
        frame_ = new wxFrame(nullptr, wxID_ANY, "highlight", wxDefaultPosition, wxSize(700, 400));
        view_ = new CZanodView(frame_);
        frame_->Show();
    }
    void TearDown() override { frame_->Destroy(); }

    // A result as a search writes it: the view emptied, then the growing text.
    void ShowResult(const std::string& utf8) {
        result_ = Cp932(utf8);
        view_->ShowResultText("");
        view_->ShowResultText(result_);
        view_->FinishResult();
    }
    // The marked runs of the text, in UTF-8, as the control holds them.
    std::vector<std::string> Marked() {
        std::vector<std::string> marked;
        const int length = view_->GetLength();
        for (int position = 0; position < length;) {
            const int end = std::max(view_->IndicatorEnd(kHitIndicator, position), position + 1);
            if (view_->IndicatorValueAt(kHitIndicator, position) != 0) {
                const wxCharBuffer text = view_->GetTextRangeRaw(position, end);
                marked.emplace_back(text.data(), static_cast<std::size_t>(end - position));
            }
            position = end;
        }
        return marked;
    }
    int PositionOf(const std::string& utf8, int from = 0) {
        const std::string text = view_->DocumentUtf8();
        return static_cast<int>(text.find(utf8, static_cast<std::size_t>(from)));
    }

    wxFrame* frame_ = nullptr;
    CZanodView* view_ = nullptr;
    std::string result_;
};

using Marks = std::vector<std::string>;

}  // namespace

TEST_F(ViewHighlightTest, MarksTheKeyColumnOfKwicLinesAndLeavesTheTextAsItWas) {
    ShowResult(kKwicHeader + kLine1 + kLine2);
    EXPECT_EQ(Marked(), (Marks{"国", "國"}));
    // Only the second "［國］" of the second line stands in the key column.
    EXPECT_EQ(view_->IndicatorValueAt(kHitIndicator, PositionOf("［國］", PositionOf(kLine2)) + 3), 0);
    EXPECT_EQ(view_->DocumentUtf8(), kKwicHeader + kLine1 + kLine2);
}

TEST_F(ViewHighlightTest, MarksEveryFormInTheLongRecordsOfGrepLines) {
    std::string record;
    for (int i = 0; i < 120; ++i) record += "あいうえお";  // 1,800 bytes of UTF-8
    const std::string text = kKwicHeader + "[File# a.txt]\r\n[Line#000001-000001] 国" + record + "國" + record +
                             "国\r\n[Line#000002-000002] 國\r\n";
    ShowResult(text);
    EXPECT_EQ(Marked(), (Marks{"国", "國", "国", "國"}));
}

TEST_F(ViewHighlightTest, ASortedResultIsMarkedAnew) {
    ShowResult(kKwicHeader + kLine1 + kLine2);
    // The lines in another order, the header on top: the text is written anew.
    ShowResult(kKwicHeader + kLine2 + kLine1);
    EXPECT_EQ(Marked(), (Marks{"國", "国"}));
    const int second = PositionOf(kLine1);
    EXPECT_NE(view_->IndicatorValueAt(kHitIndicator, PositionOf("［国］", second) + 3), 0);
}

TEST_F(ViewHighlightTest, MarksFollowTheUsersEdits) {
    ShowResult(kKwicHeader + "[File# a.txt]\r\n[Line#000001-000001] 国と学\r\n");
    ASSERT_EQ(Marked(), (Marks{"国"}));
    // Text typed before the hit moves its mark; a form typed into the line is marked.
    const int line = PositionOf("[Line#");
    view_->InsertText(PositionOf("国", line), Utf8ToWx("ab"));
    view_->InsertText(view_->GetLineEndPosition(view_->LineFromPosition(line)), Utf8ToWx("國"));
    SettleEvents();
    EXPECT_EQ(Marked(), (Marks{"国", "國"}));
    EXPECT_NE(view_->IndicatorValueAt(kHitIndicator, PositionOf("国", line)), 0);
    // A hit changed by the user is no hit any more.
    view_->InsertText(PositionOf("國", line), Utf8ToWx("x"));
    view_->DeleteRange(PositionOf("國", line), 3);
    SettleEvents();
    EXPECT_EQ(Marked(), (Marks{"国"}));
    EXPECT_EQ(view_->DocumentUtf8(), kKwicHeader + "[File# a.txt]\r\n[Line#000001-000001] ab国と学x\r\n");
}

// A regular expression's hits are marked where the result's hits say they stand, in every line of
// their GREP record, and not where the header's text stands; the marks move with the user's edits,
// and a result marked by its forms again is.
TEST_F(ViewHighlightTest, PlacedHitsAreMarkedWhereTheyStandAndMoveWithTheText) {
    const std::string line = "[Line#000001-000001] 国の、国と国\r\n";
    view_->SetMarksPlaced(true);
    ShowResult("検索キー：［国］\r\n検索結果：\r\n[File# a.txt]\r\n" + line + line);
    ASSERT_TRUE(Marked().empty());
    std::vector<HitHighlighter::PlacedHit> hits(2);
    hits[0] = {3, 2, 0, "国の", true};
    hits[1] = {3, 2, 3, "国と", true};
    view_->MarkPlacedHits(hits);
    EXPECT_EQ(Marked(), (Marks{"国の", "国と", "国の", "国と"}));

    const int second = PositionOf("[Line#", PositionOf("[Line#") + 1);
    view_->InsertText(PositionOf("国", second), Utf8ToWx("ab"));
    view_->InsertText(view_->GetLineEndPosition(view_->LineFromPosition(second)), Utf8ToWx("国"));
    SettleEvents();
    EXPECT_EQ(Marked(), (Marks{"国の", "国と", "国の", "国と"}));
    EXPECT_NE(view_->IndicatorValueAt(kHitIndicator, PositionOf("国", second)), 0);
    EXPECT_EQ(view_->IndicatorValueAt(kHitIndicator, PositionOf("ab", second)), 0);

    view_->SetMarksPlaced(false);
    ShowResult(kKwicHeader + kLine1 + kLine2);
    EXPECT_EQ(Marked(), (Marks{"国", "國"}));
}

TEST_F(ViewHighlightTest, ADocumentWithoutAKeyHeaderHasNoMarks) {
    view_->SetDocumentText(Cp932(kLine1 + "[Line#000001-000001] 国\r\n"));
    EXPECT_TRUE(Marked().empty());
}
