/*
 * Feeds result texts to a HitHighlighter and compares what its spans cut out of the text with the
 * expected key forms. The highlighter learns the forms from the key header lines and keeps them
 * from one Scan to the next, so pieces must be scanned in order and each Scan told where its piece
 * starts. Clear makes it forget the forms.
 */
#include "app/hit_highlighter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    const char* name;
    std::string text;                  // a result text in UTF-8
    std::vector<std::string> marked;   // what is marked, in order
};

// By default the cut is 0, so the first Scan gets an empty piece and the second the whole text.
std::vector<std::string> Marked(const std::string& text, std::size_t pieceEnd = std::string::npos) {
    HitHighlighter highlighter;
    std::vector<HitHighlighter::Span> spans;
    // Written in two pieces, each of whole lines, as a growing result is.
    const std::size_t cut = pieceEnd == std::string::npos ? 0 : pieceEnd;
    highlighter.Scan(std::string_view(text).substr(0, cut), 0, spans);
    highlighter.Scan(std::string_view(text).substr(cut), cut, spans);
    std::vector<std::string> marked;
    // Spans are byte offsets into the whole text, not the piece, so the second Scan needs cut as
    // its start for this to slice the right bytes.
    for (const auto& span : spans) marked.push_back(text.substr(span.begin, span.end - span.begin));
    return marked;
}

const std::string kBlank13 = "　　　　　　　　　　　　　";
// One key with two forms, either of which may be marked in the lines below it.
const std::string kHeader = "検索キー：［国］［國］\r\n検索結果：\r\n";

TEST(HitHighlighterTest, MarksTheKeyColumnOfKwicLinesAndEveryFormInGrepLines) {
    const std::string longRecord(1200, 'x');
    const Case cases[] = {
        {"KWIC: the key in its column, whichever form",
         kHeader + "【一】　　　　　　　　　　あいうえおかきくけこさし［国］すせそ\r\n"
                   "【二】　　　　　　　　　　あいうえおかきくけこさし［國］すせそ\r\n",
         {"国", "國"}},
        {"KWIC: a bracketed form in the left context is not the key",
         kHeader + "【一】　　　　　　　　　　［国］うえおかきくけこさし［國］［国］\r\n", {"國"}},
        {"KWIC: a location wider than its field moves the column",
         kHeader + "【一二三四五六七八九十一二三四】あいうえおかきくけこさし［国］す\r\n", {"国"}},
        {"KWIC: a key with the gap mark, its head and, in the line after, its tail",
         "検索キー：［春？足］\r\n検索結果：\r\n"
         "【一】　　　　　　　　　　あいうえおかきくけこさし［春］すせそ\r\n" +
             kBlank13 + "あいうえおかきくけこさし 足 すせそ\r\n",
         {"春", "足"}},
        {"GREP: every occurrence of every form in the record, none in the headers",
         kHeader + "[File# a.txt]\r\n[Line#000001-000002] 国と國と国\r\n", {"国", "國", "国"}},
        {"GREP: a long record marked to its end",
         kHeader + "[File# 国.txt]\r\n[Line#000001-000001] 国" + longRecord + "國\r\n", {"国", "國"}},
        {"no key header, no hits", "【一】　　　　　　　　　　あいうえおかきくけこさし［国］す\r\n", {}},
        {"each file's header holds its forms",
         kHeader + "[File# a.txt]\r\n[Line#000001-000001] 国と学\r\n" + "検索キー：［学］\r\n検索結果：\r\n" +
             "[File# b.txt]\r\n[Line#000001-000001] 国と学\r\n",
         {"国", "学"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Marked(c.text), c.marked) << c.name;
        // The same when the text comes in two pieces of whole lines.
        const std::size_t half = c.text.find('\n', c.text.size() / 2);
        // The first piece ends just after a line feed at or past the middle, so no line is split.
        if (half != std::string::npos) {
            EXPECT_EQ(Marked(c.text, half + 1), c.marked) << c.name << ", in pieces";
        }
    }
}

TEST(HitHighlighterTest, SpansAreOffsetsOfTheView) {
    HitHighlighter highlighter;
    std::vector<HitHighlighter::Span> spans;
    const std::string text = kHeader + "[File# a]\r\n[Line#000001-000001] a国\r\n";
    highlighter.Scan(text, 100, spans);
    // Skips the "a", so this is where the three UTF-8 bytes of 国 begin; the 100 given to Scan is
    // added to both ends.
    const std::size_t at = text.find("a国") + 1;
    ASSERT_EQ(spans.size(), 1U);
    EXPECT_EQ(spans[0], (HitHighlighter::Span{100 + at, 100 + at + 3}));
    highlighter.Clear();
    spans.clear();
    // The same record line as before, but without its header no form is known.
    highlighter.Scan("[Line#000001-000001] a国\r\n", 0, spans);
    EXPECT_TRUE(spans.empty());
}

}  // namespace
