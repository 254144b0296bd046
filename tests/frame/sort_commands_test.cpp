// The sort menu's orders on the current result, and the counts each search ends with.
#include <string>

#include "frame_fixture.h"

namespace {

// Search and sort commands run through RunCommand here, and the tests compare the view's text with
// the order that the frame reports.
class SortCommandTest : public FrameTest {
protected:
    // The hit lines of the view, without the key header.
    std::vector<std::string> HitLines() {
        // Cuts the text at each CR LF, so anything after the last one is not counted. The first
        // three lines are the header and are dropped; six lines leave three hits. With fewer than
        // three lines the minimum keeps the start within the vector, and the result is empty.
        std::vector<std::string> lines;
        const std::string& text = view().Text();
        std::size_t start = 0;
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
            lines.push_back(text.substr(start, end - start));
        }
        return std::vector<std::string>(lines.begin() + std::min<std::size_t>(3, lines.size()), lines.end());
    }
    void Run(void (CMainFrame::*command)()) { frame().RunCommand(command); }

    // Stays empty unless a test installs a counts listener that appends to it.
    std::vector<std::string> counts_;
};

}  // namespace

TEST_F(SortCommandTest, EachOrderRewritesTheViewOnceAndFileOrderBringsTheSearchBack) {
    // The three hits are followed by z, y and x, so sorting by the text after the key gives
    // exactly the reverse of the file order, and the two orders cannot be confused.
    files_.Write("a.db", "bz|by|bx");
    CreateWithBar(files_.Path(), "a.db", "b");
    // The delimiter has to be set before the search, because it bounds the text around each hit:
    // the right side of the last one is just "x".
    settings().Delimiter = "|";
    frame().SetCountsListener([&](std::string_view counts) { counts_.emplace_back(counts); });
    Run(&CMainFrame::OnSearchKwic);
    EXPECT_EQ(counts_, std::vector<std::string>{Sj("ヒット 3件")});
    const std::string searched = view().Text();
    ASSERT_EQ(HitLines().size(), 3u);
    EXPECT_TRUE(frame().CanSortHits());

    // Clears what the search logged, so the count below covers the sort alone.
    platform_.log.Clear();
    Run(&CMainFrame::OnSortByKey);
    EXPECT_EQ(platform_.log.All().size(), 1u);  // the view's text, once
    const std::vector<std::string> byKey = HitLines();
    ASSERT_EQ(byKey.size(), 3u);
    EXPECT_TRUE(byKey[0].ends_with("x") && byKey[1].ends_with("y") && byKey[2].ends_with("z"));
    EXPECT_EQ(frame().CurrentHitOrder(), HitOrder::Right);
    // The hits themselves are reordered, not just the lines in the view.
    EXPECT_EQ(frame().CurrentHits().Right(frame().CurrentHits().Hits()[0]), "x");

    Run(&CMainFrame::OnSortByFile);
    // The whole text is compared, header included, so going back to the file order leaves no trace
    // of the sort.
    EXPECT_EQ(view().Text(), searched);
    EXPECT_EQ(frame().CurrentHitOrder(), HitOrder::File);
}

TEST_F(SortCommandTest, OnlyAKwicResultWithHitsSortsAndANewDocumentHasNone) {
    files_.Write("a.txt", "key\nkey\n");
    CreateWithBar(files_.Path(), "a.txt", "key");
    frame().SetCountsListener([&](std::string_view counts) { counts_.emplace_back(counts); });
    EXPECT_FALSE(frame().CanSortHits());

    bar().fileText = "*.txt";
    Run(&CMainFrame::OnSearchGrep);
    // The pattern was for GREP only; the KWIC searches below are to read a.txt alone.
    bar().fileText = "a.txt";
    EXPECT_FALSE(frame().CanSortHits());
    const std::string grepText = view().Text();
    // The command runs although sorting is not possible, and must then leave the GREP result as it
    // is.
    Run(&CMainFrame::OnSortByLeft);
    EXPECT_EQ(view().Text(), grepText);

    // A KWIC search that finds nothing leaves no hits to sort.
    bar().keyText = "none";
    Run(&CMainFrame::OnSearchKwic);
    EXPECT_FALSE(frame().CanSortHits());

    bar().keyText = "key";
    Run(&CMainFrame::OnSearchKwic);
    EXPECT_TRUE(frame().CanSortHits());
    Run(&CMainFrame::OnSortByLocation);
    EXPECT_EQ(frame().CurrentHitOrder(), HitOrder::Location);
    // Forgetting the result also puts the order back from Location to File, so the next document
    // does not inherit it.
    frame().ForgetResult();
    EXPECT_FALSE(frame().CanSortHits());
    EXPECT_EQ(frame().CurrentHitOrder(), HitOrder::File);

    // Hits, and for GREP the files with hits of the files searched (the variant file too).
    EXPECT_EQ(counts_, (std::vector<std::string>{Sj("ヒット 2件 (1/2ファイル)"), Sj("ヒット 0件"), Sj("ヒット 2件")}));
}

TEST_F(SortCommandTest, ANewSearchStartsInTheFileOrder) {
    files_.Write("a.db", "bz|by");
    CreateWithBar(files_.Path(), "a.db", "b");
    settings().Delimiter = "|";
    Run(&CMainFrame::OnSearchKwic);
    // This sort moves the order away from File; without it the check after the second search would
    // prove nothing.
    Run(&CMainFrame::OnSortByKey);
    Run(&CMainFrame::OnSearchKwic);
    EXPECT_EQ(frame().CurrentHitOrder(), HitOrder::File);
    EXPECT_TRUE(HitLines()[0].ends_with("z"));
}

TEST_F(SortCommandTest, AViewEditedSinceTheResultKeepsItsEditsUntilTheNextSearch) {
    files_.Write("a.db", "bz|by|bx");
    CreateWithBar(files_.Path(), "a.db", "b");
    settings().Delimiter = "|";
    Run(&CMainFrame::OnSearchKwic);
    Run(&CMainFrame::OnSortByKey);
    ASSERT_TRUE(frame().CanSortHits());

    // The user's note at the end of the first hit line.
    view().PlaceCaret(view().LineStart(4) - 1);
    // Typing makes the view differ from the text that the result produced. A sort rewrites the
    // whole view and would lose the note, so sorting is refused from here on.
    view().TypeAtCaret(Sj("メモ"));
    const std::string edited = view().Text();
    EXPECT_FALSE(frame().CanSortHits());
    platform_.log.Clear();
    // Even the file order, which would restore the search's text, is refused. An empty log shows
    // that none of the three commands wrote to the view.
    for (auto sort : {&CMainFrame::OnSortByLeft, &CMainFrame::OnSortByLocation, &CMainFrame::OnSortByFile}) {
        Run(sort);
    }
    EXPECT_TRUE(platform_.log.All().empty());
    EXPECT_EQ(view().Text(), edited);
    EXPECT_TRUE(HitLines()[0].ends_with(Sj("xメモ")));
    // The order is still that of the sort before the edit; the refused commands did not change it.
    EXPECT_EQ(frame().CurrentHitOrder(), HitOrder::Right);
    // The hits of the search are still there to export.
    EXPECT_EQ(frame().CurrentHits().Hits().size(), 3u);

    // A new search replaces the text, note included, and makes sorting possible again.
    Run(&CMainFrame::OnSearchKwic);
    EXPECT_TRUE(frame().CanSortHits());
    Run(&CMainFrame::OnSortByKey);
    EXPECT_TRUE(HitLines()[0].ends_with("x"));
}
