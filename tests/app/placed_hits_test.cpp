// The marks of a regular expression's hits, made from the hits' places, against the marks that
// the forms of a literal key give: a pattern whose matches are just the key's occurrences prints
// the literal key's result text, and its hits must mark the same spans in every line, KWIC and
// GREP, on random texts (half-width katakana, ASCII, a backslash, ソ, records longer than a GREP
// line shows, several hits in a record) and on the corpus.
#include "app/placed_hits.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/encoding.h"
#include "results/grep_text_printer.h"
#include "results/kwic_text_printer.h"
#include "results/search_events_tee.h"
#include "tests/common/run_search.h"
#include "tests/search/test_support.h"

namespace {

using Spans = std::vector<HitHighlighter::Span>;

// The spans of the placed hits in the lines of a UTF-8 result text.
Spans PlacedSpansIn(const std::string& utf8, const std::vector<HitHighlighter::PlacedHit>& hits) {
    std::vector<HitHighlighter::Line> lines;
    for (std::size_t start = 0; start < utf8.size();) {
        const std::size_t end = std::min(utf8.find("\r\n", start), utf8.size());
        lines.push_back({std::string_view(utf8).substr(start, end - start), start});
        start = end + 2;
    }
    Spans spans;
    HitHighlighter::PlacedSpans(hits, 0, lines.size(), [&](std::size_t line) -> std::optional<HitHighlighter::Line> {
        if (line >= lines.size()) return std::nullopt;
        return lines[line];
    }, spans);
    return spans;
}

class PlacedHitsTest : public testing::Test {
protected:
    // The result text of a search of the key, literal or as a regular expression (its hits kept).
    std::string Search(ResultKind kind, bool regex) {
        TextSink sink;
        KwicTextPrinter kwicText(sink);
        GrepTextPrinter grepText(sink);
        hits.SetKind(kind);
        hits.SetRegularExpression(regex);
        SearchEventsTee tee{kind == ResultKind::Kwic ? static_cast<SearchEvents*>(&kwicText) : &grepText, &hits};
        RunSearch(kind, settings, tee, messages, regex);
        return sink.text;
    }

    void Compare(ResultKind kind, const std::string& what) {
        const std::string literal = Cp932ToUtf8(Search(kind, false));
        const std::string regex = Cp932ToUtf8(Search(kind, true));
        ASSERT_EQ(regex, literal) << what;
        HitHighlighter highlighter;
        Spans byForms;
        highlighter.Scan(literal, 0, byForms);
        EXPECT_EQ(PlacedSpansIn(regex, PlacedHitsOf(hits)), byForms) << what;
        marked += byForms.size();
    }

    TempFolder folder;
    SearchSettings settings = KwicSettings(Sj("国"));
    RecordedMessages messages;
    ResultHits hits;
    std::size_t marked = 0;
};

}  // namespace

TEST_F(PlacedHitsTest, RegularExpressionHitsAreMarkedWhereTheLiteralKeysFormsAre) {
    settings.ItaijiPath = folder.Write("v.txt", "");
    std::mt19937 random(24);
    // Half-width katakana in pairs, so that the engines' codes begin where its characters do.
    const std::vector<std::string> pieces = {Sj("国"), Sj("の"), Sj("【"), Sj("ソ"), Sj("ｱｲ"), "\n", "a", "\\",
                                             std::string(40, 'x')};
    for (int round = 0; round < 60; ++round) {
        std::string text;
        for (std::size_t n = 1 + random() % (round % 2 ? 400 : 40); n > 0; --n) text += pieces[random() % pieces.size()];
        settings.FilePattern = folder.Write("k.txt", text);
        Compare(ResultKind::Kwic, "KWIC, round " + std::to_string(round));
        settings.SearchPath = folder.Path();
        settings.FilePattern = "k.txt";
        Compare(ResultKind::Grep, "GREP, round " + std::to_string(round));
    }
    EXPECT_GT(marked, 1'000u);
}

TEST_F(PlacedHitsTest, RegularExpressionHitsAreMarkedWhereTheLiteralKeysFormsAreInTheCorpus) {
    settings.ItaijiPath = folder.Write("v.txt", "");
    for (const char* key : {"の", "春", "国"}) {
        settings.SearchString = Sj(key);
        settings.FilePattern = CorpusPath("db/aketsukiyo.db");
        Compare(ResultKind::Kwic, key);
        settings.SearchPath = CorpusPath("");
        settings.FilePattern = "*.txt";
        Compare(ResultKind::Grep, std::string(key) + " in *.txt");
    }
}

// A line that no longer holds a hit's text where the hit stood is not marked there: the user
// changed it, or the line is cut before the hit's end.
TEST(PlacedSpanTest, MarksOnlyWhereTheLineHoldsTheHitsText) {
    const std::string kwic = "【一】　　　　　　　　　　あいうえおかきくけこさし［国の］すせそ";
    const std::string grep = "[Line#000001-000001] aｱｲ国の国";
    struct Case {
        const char* name;
        const std::string& line;
        bool inGrepLine;
        std::size_t column;
        const char* text;
        const char* marked;  // none where nothing is
    };
    const Case cases[] = {
        {"KWIC: the key column", kwic, false, 0, "国の", "国の"},
        {"KWIC: another text there", kwic, false, 0, "国", nullptr},
        {"GREP: after one-byte characters", grep, true, 3, "国の", "国の"},
        {"GREP: the last character", grep, true, 5, "国", "国"},
        {"GREP: another text there", grep, true, 4, "国の", nullptr},
        {"GREP: past the line's end", grep, true, 9, "国", nullptr},
        {"GREP: cut before the hit's end", grep, true, 5, "国の", nullptr},
        {"GREP: not a GREP line", kwic, true, 0, "【", nullptr},
    };
    for (const Case& c : cases) {
        HitHighlighter::PlacedHit hit;
        hit.column = c.column;
        hit.text = c.text;
        hit.inGrepLine = c.inGrepLine;
        const auto span = HitHighlighter::PlacedSpan(c.line, 100, hit);
        ASSERT_EQ(span.has_value(), c.marked != nullptr) << c.name;
        if (span) {
            EXPECT_EQ(c.line.substr(span->begin - 100, span->end - span->begin), c.marked) << c.name;
        }
    }
    // A KWIC line too short for the key column.
    HitHighlighter::PlacedHit hit;
    hit.text = "国";
    EXPECT_FALSE(HitHighlighter::PlacedSpan("【一】あいう", 0, hit));
}
