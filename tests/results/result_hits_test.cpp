// The hits kept beside the printers: each knows its texts and the lines the printer wrote for
// it, for KWIC and GREP results alike, also when the result could not be taken whole.
#include "results/result_hits.h"

#include <gtest/gtest.h>

#include "search/grep_command.h"
#include "results/grep_text_printer.h"
#include "search/kwic_search.h"
#include "results/kwic_text_printer.h"
#include "results/search_events_tee.h"
#include "tests/search/test_support.h"

namespace {

// Splits at CR LF only and leaves out whatever follows the last one, so "a\r\nb" gives just "a".
// The index of a line here is what textLine is compared with.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// One hit flattened to plain values, so a whole result can be compared with ==. textLine is the
// index, from 0, of the hit's first line in the printed text, and textLines is how many lines it
// takes there.
struct KeptHit {
    std::string location, left, matched, right;
    std::size_t file, form, textLine, textLines;
    bool operator==(const KeptHit&) const = default;
};

// Lets a failed comparison print the hits readably: the texts are held in CP932 and turned into
// UTF-8 here.
std::ostream& operator<<(std::ostream& out, const KeptHit& hit) {
    return out << "{" << Cp932ToUtf8(hit.location) << " | " << Cp932ToUtf8(hit.left) << " [" << Cp932ToUtf8(hit.matched)
               << "] " << Cp932ToUtf8(hit.right) << " file " << hit.file << " form " << hit.form << " line "
               << hit.textLine << "+" << hit.textLines << "}";
}

// The texts are asked of the ResultHits for each hit and copied into strings, in the order the
// hits stand in now, so after a Reorder the list would follow the new order.
std::vector<KeptHit> Kept(const ResultHits& hits) {
    std::vector<KeptHit> kept;
    for (const ResultHit& hit : hits.Hits()) {
        kept.push_back({std::string(hits.Location(hit)), std::string(hits.Left(hit)), std::string(hits.Matched(hit)),
                        std::string(hits.Right(hit)), hit.file, hit.form, hit.textLine, hit.textLines});
    }
    return kept;
}

// Runs a real search whose events go through a tee to both a text printer and the kept hits. The
// printed text in sink can therefore serve as the check on the line numbers the hits claim. The
// kind is set before the search starts, because it has to match the printer in use.
class ResultHitsTest : public testing::Test {
protected:
    void Kwic(const std::string& bytes) {
        hits.SetKind(ResultKind::Kwic);
        KwicTextPrinter printer(sink);
        SearchEventsTee events{&printer, &hits};
        KwicSearch(events, messages).SearchKwicFile(settings, folder.Write("k.txt", bytes));
    }
    // Searches every .txt file in the test's folder, so a test writes its files and sets the key
    // before calling this.
    void Grep() {
        hits.SetKind(ResultKind::Grep);
        GrepTextPrinter printer(sink);
        SearchEventsTee events{&printer, &hits};
        GrepSearch search(events, messages);
        settings.SearchPath = folder.Path();
        settings.FilePattern = "*.txt";
        RunGrepCommand(settings, search, messages);
    }

    TempFolder folder;
    SearchSettings settings;
    TextSink sink;
    RecordedMessages messages;
    ResultHits hits;
};

}  // namespace

TEST_F(ResultHitsTest, KwicHitsKeepTheirLocationTheirContextsAsTheLineShowsThemAndTheirLines) {
    // The mark that opens a location also divides the records, so each 【 begins a new record with
    // its own location.
    settings.Delimiter = settings.KwicPosStart = Sj("【");
    settings.KwicPosEnd = Sj("】");
    settings.SearchString = Sj("山？川");
    // A paired hit at the record's start, then one 13 codes in with a long right context, in
    // the second record a hit at the record's end.
    Kwic(Sj("【一】山と川【二】あいうえおかきくけこさしす山川たちつてとなにぬねのはひふへほ【三】まみむ山川"));

    const auto sj = [](std::string_view utf8) { return Sj(utf8); };
    const std::vector<KeptHit> expected = {
        {sj("【一】"), "", sj("山と川"), "", 0, 0, 3, 2},
        {sj("【二】"), sj("いうえおかきくけこさしす"), sj("山川"), sj("たちつてとなにぬねのはひ"), 0, 0, 5, 2},
        {sj("【三】"), sj("まみむ"), sj("山川"), "", 0, 0, 7, 2},
    };
    EXPECT_EQ(Kept(hits), expected);
    EXPECT_EQ(hits.Files(), std::vector<std::string>{folder.File("k.txt")});
    EXPECT_EQ(hits.Forms().size(), 1u);

    // Each hit's head line is the line it names.
    const auto lines = Lines(sink.text);
    ASSERT_EQ(lines.size(), 9u);
    // Only the head stands in brackets, so the line after the named one, which shows the tail,
    // must have none.
    for (const ResultHit& hit : hits.Hits()) {
        EXPECT_NE(lines[hit.textLine].find(Sj("［山］")), std::string::npos) << Cp932ToUtf8(lines[hit.textLine]);
        EXPECT_EQ(lines[hit.textLine + 1].find(Sj("［")), std::string::npos);
    }
}

TEST_F(ResultHitsTest, AHitKeepsWhatTheEngineReportsOfIt) {
    // The events are sent by hand, without an engine. The line numbers and offsets are six
    // different values, so a field stored in the wrong place would show.
    const CharCode record[] = {'a', 'b', 'c'};
    const std::string forms[] = {"x", "b"};
    SearchHit hit;
    hit.form = 1;
    hit.where.position = 1;
    hit.where.headLength = 1;
    hit.record = record;
    hit.firstLine = 7;
    hit.lastLine = 8;
    hit.firstInRecord = true;
    hit.recordBegin = 100;
    hit.recordEnd = 103;
    hit.hitBegin = 101;
    hit.hitEnd = 102;
    hits.SetKind(ResultKind::Grep);
    hits.OnSearchStart();
    hits.OnKey(forms);
    // A hit belongs to the file started last, so after two starts its file index is 1.
    hits.OnFileStart("one", TextEncoding::Cp932);
    hits.OnFileStart("two", TextEncoding::Cp932);
    EXPECT_EQ(hits.OnHit(hit), Flow::Go);

    ASSERT_EQ(hits.Size(), 1u);
    const ResultHit& kept = hits.Hits()[0];
    EXPECT_EQ(kept.file, 1u);
    EXPECT_EQ(kept.form, 1u);
    EXPECT_EQ(std::vector<std::uint64_t>({kept.firstLine, kept.lastLine, kept.recordBegin, kept.recordEnd,
                                          kept.hitBegin, kept.hitEnd}),
              std::vector<std::uint64_t>({7, 8, 100, 103, 101, 102}));
    EXPECT_EQ(kept.textLine, 5u);  // the key's three lines and two file lines
    EXPECT_EQ(hits.Forms()[1], "b");
}

TEST_F(ResultHitsTest, GrepHitsKeepTheirWholeRecordFileAndLinesAcrossFiles) {
    folder.Write("a.txt", "xay\nno\nzazab\n");
    folder.Write("b.txt", "none\n");
    folder.Write("c.txt", Sj("あa"));
    settings.SearchString = "a";
    Grep();

    // The record zazab holds two hits, and each gets a line of its own with the whole record
    // around it. The file b.txt has no hits but still takes index 1, so the hit in c.txt has file
    // 2.
    const std::vector<KeptHit> expected = {
        {"", "x", "a", "y", 0, 0, 4, 1},
        {"", "z", "a", "zab", 0, 0, 5, 1},
        {"", "zaz", "a", "b", 0, 0, 6, 1},
        {"", Sj("あ"), "a", "", 2, 0, 15, 1},
    };
    EXPECT_EQ(Kept(hits), expected);
    ASSERT_EQ(hits.Files().size(), 3u);
    EXPECT_EQ(hits.FilesWithHits(), 2u);
    // Lines of the searched file count from 1, unlike textLine: zazab is the third line of a.txt.
    EXPECT_EQ(hits.Hits()[2].firstLine, 3u);
    EXPECT_EQ(hits.Hits()[2].lastLine, 3u);

    const auto lines = Lines(sink.text);
    ASSERT_EQ(lines.size(), 16u);
    // GREP contexts are not cut, so left, matched and right joined together must give back the
    // record that ends the printed line.
    for (const ResultHit& hit : hits.Hits()) {
        const std::string record = std::string(hits.Left(hit)) + std::string(hits.Matched(hit)) + std::string(hits.Right(hit));
        EXPECT_TRUE(lines[hit.textLine].starts_with("[Line#")) << lines[hit.textLine];
        EXPECT_TRUE(lines[hit.textLine].ends_with("] " + record)) << lines[hit.textLine];
    }
}

TEST_F(ResultHitsTest, APairedGrepHitHasTwoLinesAndSpansHeadToTail) {
    folder.Write("a.txt", "1a2b3\nab\n");
    settings.SearchString = Sj("a？b");
    Grep();
    // The matched text runs from the head through the wildcard's codes to the tail, a2b in the
    // first record. Four lines come before the hits and each hit takes two, which makes the 8
    // lines checked below.
    const std::vector<KeptHit> expected = {
        {"", "1", "a2b", "3", 0, 0, 4, 2},
        {"", "", "ab", "", 0, 0, 6, 2},
    };
    EXPECT_EQ(Kept(hits), expected);
    EXPECT_EQ(Lines(sink.text).size(), 8u);
}

TEST_F(ResultHitsTest, AResultTheSinkStoppedKeepsOnlyTheHitsWholeInIt) {
    settings.Delimiter = "|";
    settings.SearchString = Sj("a？b");
    // The sink takes the header (two lines written, three in the text) and the first pair,
    // then the head line of the second pair.
    sink.lineLimit = 5;
    Kwic("ab|ab|ab");
    EXPECT_EQ(hits.Size(), 2u);  // the tee hands the refused hit on too
    // The test's sink keeps the refused line in its text; the result buffer would not.
    hits.KeepWithin(CountResultLines(sink.text) - 1);
    ASSERT_EQ(hits.Size(), 1u);
    EXPECT_EQ(hits.Hits()[0].textLine, 3u);
}

TEST_F(ResultHitsTest, ReorderingGivesTheHitsTheirNewLinesAndANewSearchForgetsThem) {
    settings.Delimiter = "|";
    settings.SearchString = "a";
    Kwic("a1b|cab|a");
    ASSERT_EQ(hits.Size(), 3u);
    const std::size_t reversed[] = {2, 1, 0};
    hits.Reorder(reversed);
    EXPECT_EQ(hits.Hits()[0].textLine, 3u);
    EXPECT_EQ(hits.Hits()[0].fileOrder, 2u);
    EXPECT_EQ(hits.Hits()[2].textLine, 5u);
    EXPECT_EQ(hits.Left(hits.Hits()[2]), "");

    hits.OnSearchStart();
    EXPECT_TRUE(hits.Empty());
    EXPECT_TRUE(hits.Files().empty());
}

TEST(CountResultLines, CountsTheLineEndsOfTheSinks) {
    EXPECT_EQ(CountResultLines(""), 0u);
    // An empty line counts too, as what is counted is the CR LF pairs; a CR or LF alone, as in the
    // next case, is not a line end.
    EXPECT_EQ(CountResultLines("a\r\n\r\nb\r\n"), 3u);
    EXPECT_EQ(CountResultLines("a\rb\nc"), 0u);
}
