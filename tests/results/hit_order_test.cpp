// The orders of a KWIC result: each puts the hit lines in the order of its texts by CP932
// codes, keeps equal hits in the file's order and the key header on top.
#include "results/hit_order.h"

#include <gtest/gtest.h>

#include "search/kwic_search.h"
#include "results/kwic_text_printer.h"
#include "results/search_events_tee.h"
#include "tests/search/test_support.h"

namespace {

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.emplace_back(text.substr(start, end - start));
    }
    return lines;
}

class HitOrderTest : public testing::Test {
protected:
    void Kwic(std::string_view key, std::string_view utf8) {
        settings.Delimiter = settings.KwicPosStart = Sj("【");
        settings.KwicPosEnd = Sj("】");
        settings.SearchString = Sj(key);
        KwicTextPrinter printer(sink);
        SearchEventsTee events{&printer, &hits};
        KwicSearch(events, messages).SearchKwicFile(settings, folder.Write("k.txt", Sj(utf8)));
    }

    TempFolder folder;
    SearchSettings settings;
    TextSink sink;
    RecordedMessages messages;
    ResultHits hits{ResultKind::Kwic};
};

constexpr std::size_t kHeaderLines = 3;

}  // namespace

TEST_F(HitOrderTest, LocationsGoInTheirNaturalOrder) {
    Kwic("か", "【巻十】か【巻二】か【巻一】か【巻１０】か【巻三】か");
    const std::vector<std::string> fileLines = Lines(sink.text);
    ASSERT_EQ(fileLines.size(), kHeaderLines + 5);
    const std::vector<std::string> sorted = Lines(SortResult(hits, sink.text, HitOrder::Location));
    // 一, 二, 三, then 十 and １０, the same value, by their codes (１ 82 50 before 十 8F 5C).
    for (const auto& [line, hit] : std::vector<std::pair<std::size_t, std::size_t>>{{0, 3}, {1, 2}, {2, 5}, {3, 4}, {4, 1}}) {
        EXPECT_EQ(sorted[kHeaderLines + line], fileLines[kHeaderLines + hit - 1]) << line;
    }
}

TEST_F(HitOrderTest, EveryOrderSortsTheHitLinesByItsTextAndKeepsTiesInFileOrder) {
    // Hits 1 to 8, one per record.
    Kwic("か", "【3】あかい【1】すかあ【2】いかう【1】あかあ【2】かい【9】いさか【9】あしか【9】うさか");
    const std::vector<std::string> fileLines = Lines(sink.text);
    ASSERT_EQ(fileLines.size(), kHeaderLines + 8);

    const struct {
        HitOrder order;
        std::vector<int> hits;  // the hits' numbers in the order expected
    } cases[] = {
        // "か" before "かあ" before "かい" before "かう"
        {HitOrder::Right, {6, 7, 8, 2, 4, 1, 5, 3}},
        // From the match backwards: none, あ, い, さい, さう, しあ, す
        {HitOrder::Left, {5, 1, 4, 3, 6, 8, 7, 2}},
        {HitOrder::Location, {2, 4, 3, 5, 1, 6, 7, 8}},
        {HitOrder::File, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    // Each order starts from the text as the one before left it.
    std::string text = sink.text;
    for (const auto& c : cases) {
        std::vector<std::string> expected(fileLines.begin(), fileLines.begin() + kHeaderLines);
        for (int hit : c.hits) expected.push_back(fileLines[kHeaderLines + hit - 1]);

        text = SortResult(hits, text, c.order);
        EXPECT_EQ(Lines(text), expected) << static_cast<int>(c.order);
        // The hits follow their lines: the i-th is the one the i-th hit line shows.
        for (std::size_t i = 0; i < hits.Size(); ++i) {
            const ResultHit& hit = hits.Hits()[i];
            EXPECT_EQ(hit.textLine, kHeaderLines + i);
            EXPECT_EQ(hit.fileOrder + 1, static_cast<std::size_t>(c.hits[i]));
        }
    }
    // Back in the file's order the text is the search's own.
    EXPECT_EQ(text, sink.text);
}

TEST_F(HitOrderTest, CodesCompareAsCodesWhateverTheirWidth) {
    // A one-byte code before every two-byte code; hiragana (0x82..) before katakana (0x83..)
    // before kanji.
    Kwic("x", "【1】x漢【2】xア【3】xあ【4】xz");
    const std::string sorted = SortResult(hits, sink.text, HitOrder::Right);
    std::vector<std::string> rights;
    for (const ResultHit& hit : hits.Hits()) rights.push_back(Cp932ToUtf8(hits.Right(hit)));
    EXPECT_EQ(rights, (std::vector<std::string>{"z", "あ", "ア", "漢"}));
    EXPECT_EQ(Lines(sorted).size(), kHeaderLines + 4);
}

TEST_F(HitOrderTest, APairedHitKeepsItsTailLineUnderItsHeadLine) {
    Kwic("あ？い", "【2】うあいう【1】あえい");
    const std::vector<std::string> fileLines = Lines(sink.text);
    ASSERT_EQ(fileLines.size(), kHeaderLines + 4);
    const std::string sorted = SortResult(hits, sink.text, HitOrder::Location);
    const std::vector<std::string> expected = {fileLines[0], fileLines[1], fileLines[2],
                                               fileLines[5], fileLines[6], fileLines[3], fileLines[4]};
    EXPECT_EQ(Lines(sorted), expected);
    EXPECT_EQ(hits.Hits()[1].textLine, kHeaderLines + 2);
}

TEST_F(HitOrderTest, LinesAfterTheLastHitStayAtTheEnd) {
    Kwic("か", "【2】か【1】か");
    const std::vector<std::string> fileLines = Lines(sink.text);
    const std::vector<std::string> expected = {fileLines[0], fileLines[1], fileLines[2], fileLines[4], fileLines[3],
                                               "trailing"};
    EXPECT_EQ(Lines(SortResult(hits, sink.text + "trailing\r\n", HitOrder::Location)), expected);
}

TEST(HitOrderNamed, NamesTheCommandLineOrders) {
    EXPECT_EQ(HitOrderNamed("right"), HitOrder::Right);
    EXPECT_EQ(HitOrderNamed("left"), HitOrder::Left);
    EXPECT_EQ(HitOrderNamed("location"), HitOrder::Location);
    EXPECT_EQ(HitOrderNamed("file"), std::nullopt);
    EXPECT_EQ(HitOrderNamed("Right"), std::nullopt);
}
