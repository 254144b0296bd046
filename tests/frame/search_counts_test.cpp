// What the status bar is told as each search ends: after the arrow is back, before the closing
// message, the counts of what the result holds.
#include <string>

#include "frame_fixture.h"
#include "results/result_hits.h"

namespace {

using ui::Arrow;
using ui::Box;
using ui::Status;
using ui::Wait;

class SearchCountsTest : public FrameTest {
protected:
    // The status bar's texts go into the log, among the rest the user sees.
    void ListenToCounts() {
        frame().SetCountsListener(
            [this](std::string_view counts) { platform_.log.Add({UiEvent::Kind::StatusText, "", std::string(counts)}); });
    }
    // The last events of the log, n of them.
    std::vector<UiEvent> Last(std::size_t n) const {
        const std::vector<UiEvent>& all = platform_.log.All();
        return {all.end() - static_cast<long>(std::min(n, all.size())), all.end()};
    }
};

const UiEvent kSearchEnded = Box("zanod", "検索を終了しました.");
const UiEvent kGaijiEnded = Box("zanod", "外字検索を終了しました.");

}  // namespace

TEST_F(SearchCountsTest, TheCountsComeAfterTheArrowAndBeforeTheClosingMessage) {
    files_.Write("a.db", "bz|by|bx");
    CreateWithBar(files_.Path(), "a.db", "b");
    settings().Delimiter = "|";
    ListenToCounts();
    frame().RunCommand(&CMainFrame::OnSearchKwic);
    EXPECT_EQ(Last(3), (std::vector<UiEvent>{Arrow(), Status("ヒット 3件"), kSearchEnded}));

    bar().fileText = "*.db";
    frame().RunCommand(&CMainFrame::OnSearchGrep);
    EXPECT_EQ(Last(3), (std::vector<UiEvent>{Arrow(), Status("ヒット 3件 (1/1ファイル)"), kSearchEnded}));
}

TEST_F(SearchCountsTest, AFullResultCountsTheHitsItHolds) {
    // Each hit line shows its record's long location: a hundred of them fill the result.
    std::string location;
    for (int i = 0; i < 15'000; ++i) location += Sj("あ");
    std::string records;
    for (int i = 0; i < 100; ++i) records += Sj("【") + location + Sj("】") + "b|";
    files_.Write("a.db", records);
    CreateWithBar(files_.Path(), "a.db", "b");
    settings().Delimiter = "|";
    settings().KwicPosStart = Sj("【");
    settings().KwicPosEnd = Sj("】");
    ListenToCounts();
    frame().RunCommand(&CMainFrame::OnSearchKwic);

    const std::size_t lines = CountResultLines(view().Text()) - 3;  // below the key header
    ASSERT_LT(lines, 100u);
    EXPECT_EQ(frame().CurrentHits().Size(), lines);
    const std::vector<UiEvent> last = Last(4);
    ASSERT_EQ(last.size(), 4u);
    EXPECT_EQ(last[0], Box("Error", "検索結果が結果バッファに収まらないため、検索を中止しました"));
    EXPECT_EQ(last[1], Arrow());
    EXPECT_EQ(last[3], kSearchEnded);
    // Beside the counts, how far the search read of the file, and that the command line has no
    // such bound.
    const std::string& status = last[2].text;
    const std::string counts = Sj("ヒット " + std::to_string(lines) + "件  結果バッファが一杯のため、読んだ ");
    const std::string reached = "/" + std::to_string(records.size()) + Sj(" バイトまでの結果です (zanod-cli にこの上限はありません)");
    EXPECT_EQ(last[2].kind, UiEvent::Kind::StatusText);
    EXPECT_TRUE(status.starts_with(counts)) << status;
    EXPECT_TRUE(status.ends_with(reached)) << status;
    const std::uint64_t read = std::stoull(status.substr(counts.size()));
    EXPECT_GT(read, 0u);
    EXPECT_LT(read, records.size());
    // The plot marks the same place; a result whole has none.
    ASSERT_TRUE(frame().ResultCutShortAt());
    EXPECT_EQ(frame().ResultCutShortAt()->bytesDone, read);
    EXPECT_EQ(frame().ResultCutShortAt()->bytesTotal, records.size());
    // The plot's band spans the whole file, though its search ended at the line that did not fit.
    EXPECT_EQ(frame().CurrentHits().FileBytes(), std::vector<std::uint64_t>{records.size()});
    bar().keyText = "none";
    frame().RunCommand(&CMainFrame::OnSearchKwic);
    EXPECT_FALSE(frame().ResultCutShortAt());
}

TEST_F(SearchCountsTest, AGaijiScanCountsItsCodesAndSaysWhenThereAreNone) {
    files_.Write("g.txt", "\x41\xF0\x40\x82\xA0\xF0\x40\xFA\x40");
    files_.Write("plain.txt", Sj("普通の文\n"));
    CreateWithBar(files_.Path(), "g.txt", "");
    ListenToCounts();
    frame().RunCommand(&CMainFrame::OnGaijiScan);
    EXPECT_EQ(Last(3), (std::vector<UiEvent>{Arrow(), Status("外字 2件"), kGaijiEnded}));

    bar().fileText = "plain.txt";
    frame().RunCommand(&CMainFrame::OnGaijiScan);
    EXPECT_EQ(Last(3), (std::vector<UiEvent>{Arrow(), Status("外字はありませんでした"), kGaijiEnded}));
}
