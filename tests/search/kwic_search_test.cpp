#include "search/kwic_search.h"

#include <gtest/gtest.h>

#include "results/kwic_text_printer.h"
#include "texts/cp932_texts.h"
#include "test_support.h"

namespace {

class KwicSearchTest : public testing::Test {
protected:
    // The hit lines of a search of bytes, without the two header lines.
    std::vector<std::string> HitLines(const std::string& bytes) {
        search.SearchKwicFile(settings, folder.Write("a.txt", bytes));
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = sink.text.find("\r\n", start)) != std::string::npos; start = end + 2) {
            lines.push_back(sink.text.substr(start, end - start));
        }
        return std::vector<std::string>(lines.begin() + std::min<std::size_t>(3, lines.size()), lines.end());
    }
    void UseBrackets() {
        settings.Delimiter = settings.KwicPosStart = Sj("【");
        settings.KwicPosEnd = Sj("】");
        settings.ExceptStart = Sj("《");
        settings.ExceptEnd = Sj("》");
    }
    static std::string Spaces(int n) {
        std::string text;
        while (n-- > 0) text += texts::kIdeographicSpace;
        return text;
    }

    TempFolder folder;
    SearchSettings settings;
    TextSink sink;
    RecordedMessages messages;
    KwicTextPrinter printer{sink};
    KwicSearch search{printer, messages};
};

}  // namespace

TEST_F(KwicSearchTest, WritesLongLocationsAndHitsWhole) {
    UseBrackets();
    settings.SearchString = std::string(45, 'k');
    const std::string location = Sj("【") + std::string(50, '9') + Sj("】");
    const auto lines = HitLines(location + "ab" + std::string(45, 'k') + "cd");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], location + Spaces(10) + "ab" + Sj("［") + std::string(45, 'k') + Sj("］"));
}

TEST_F(KwicSearchTest, ARecordOfTheLargestSizeIsSearchedAndOneMoreCodeStopsTheSearch) {
    settings.Delimiter = "|";
    settings.SearchString = "c";
    // The largest record: every slot after the lead slots holds a code.
    const std::string full = std::string(KwicSearch::kMaxRecordLength - KwicSearch::kLeadSlots - 1, 'x') + "c";
    EXPECT_EQ(HitLines("c|" + full + "|c").size(), 3u);
    EXPECT_TRUE(messages.shown.size() == 1);  // the variant file only

    messages.shown.clear();
    const auto lines = HitLines("c|" + full + "x|c");
    EXPECT_EQ(lines.size(), 1u);  // the records before only; nothing after the full one is read
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1], (ShownMessage{std::string(texts::kCaptionKwic), std::string(texts::kMsgRecordBufferFull)}));
}

TEST_F(KwicSearchTest, ALocationOfTheLargestSizeIsWrittenAndOneMoreCodeStopsTheSearch) {
    UseBrackets();
    settings.SearchString = "c";
    const auto location = [](std::size_t codes) { return Sj("【") + std::string(codes - 2, '9') + Sj("】"); };
    constexpr std::size_t kMax = KwicSearch::kMaxLocationCodes;
    // Three records that each hold one hit, the middle one with the location under test.
    const struct {
        const char* about;
        std::string delimiter, bytes;
        bool stopped;
    } cases[] = {
        {"the largest size", Sj("【"), Sj("【1】c") + location(kMax) + "c" + Sj("【2】c"), false},
        {"one code more", Sj("【"), Sj("【1】c") + location(kMax + 1) + "c" + Sj("【2】c"), true},
        // A location start never closed takes in every code up to the next delimiter.
        {"never closed", Sj("【"), Sj("【1】c") + Sj("【") + std::string(100'000, 'c') + Sj("【2】c"), true},
        // The delimiter that is the location end closes the location as the record ends.
        {"the largest size, closed by the delimiter", Sj("】"), Sj("c【1】") + "c" + location(kMax) + Sj("c【2】"), false},
        {"one more, closed by the delimiter", Sj("】"), Sj("c【1】") + "c" + location(kMax + 1) + Sj("c【2】"), true},
    };
    for (const auto& c : cases) {
        settings.Delimiter = c.delimiter;
        messages.shown.clear();
        // A search that stops writes the lines of the records before only.
        EXPECT_EQ(HitLines(c.bytes).size(), c.stopped ? 1u : 3u) << c.about;
        std::vector<ShownMessage> expected = {{std::string(texts::kCaptionError), std::string(texts::kMsgVariantFileMissing)}};
        if (c.stopped) expected.push_back({std::string(texts::kCaptionKwic), std::string(texts::kMsgLocationBufferFull)});
        EXPECT_EQ(messages.shown, expected) << c.about;
    }
}

TEST_F(KwicSearchTest, CodesAndLineEndsAcrossTheReadersChunksAreWhole) {
    // The reader hands the file out in pieces: put a two-byte character and a CR LF across the
    // first boundaries.
    settings.Delimiter = "|";
    std::string bytes;
    auto fillTo = [&](std::size_t size) {
        while (bytes.size() < size) bytes += bytes.size() % 100 == 99 ? '|' : 'x';
    };
    constexpr std::size_t kChunk = TextModeReader::kDefaultBufferSize;
    fillTo(kChunk - 1);
    bytes += Sj("国") + "y|";
    fillTo(2 * kChunk - 1);
    bytes += "\r\nz|";
    settings.SearchString = Sj("国y");
    EXPECT_EQ(HitLines(bytes).size(), 1u);
    settings.SearchString = "xz";
    EXPECT_EQ(HitLines(bytes).size(), 1u);
}

TEST_F(KwicSearchTest, StopsAtOnceWhenTheResultTakesNoMoreLines) {
    settings.SearchString = "a";
    sink.lineLimit = 3;  // the header lines and one hit
    HitLines("aaaa|aaaa");
    EXPECT_EQ(sink.lines, 4u);
}

TEST_F(KwicSearchTest, AMissingFileWritesTheHeaderLinesAndSaysSo) {
    settings.SearchString = "a";
    search.SearchKwicFile(settings, folder.Path() + "/missing.db");
    EXPECT_EQ(sink.lines, 2u);
    EXPECT_EQ(messages.shown.back(), (ShownMessage{"Error", std::string(texts::kMsgSearchFileError)}));
}

TEST_F(KwicSearchTest, FindsTheOldFormsOfTheSharedDatabaseOutsideTheRuby) {
    // The corpus counts 25 old forms 戀 outside ruby in this work; with the ruby left out,
    // 戀《こひ》は is found as 戀は.
    UseBrackets();
    settings.ItaijiPath = CorpusPath("itaiji.txt");
    settings.SearchString = Sj("恋");
    search.SearchKwicFile(settings, CorpusPath("db/aketsukiyo.db"));
    EXPECT_TRUE(messages.shown.empty());
    const std::string hits = sink.text.substr(sink.text.find(texts::kResultHeader));
    std::size_t oldForms = 0, lines = 0;
    for (std::size_t at = 0; (at = hits.find(Sj("【曉月夜・"), at)) != std::string::npos; ++at) ++lines;
    for (std::size_t at = 0; (at = hits.find(Sj("［戀］"), at)) != std::string::npos; ++at) ++oldForms;
    EXPECT_EQ(oldForms, 25u);
    EXPECT_EQ(lines, std::count(hits.begin(), hits.end(), '\n') - 2);
    EXPECT_EQ(hits.find(Sj("《")), std::string::npos);

    settings.ItaijiPath.clear();
    settings.SearchString = Sj("戀は");
    search.SearchKwicFile(settings, CorpusPath("db/aketsukiyo.db"));
    EXPECT_NE(sink.text.find(Sj("［戀は］")), std::string::npos);
}
