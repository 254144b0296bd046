/*
 * Hands hand-built hits to the KWIC printer and compares the bytes it writes with lines worked out
 * beforehand. Each table row pairs a location, a record of character codes and the place of a hit
 * in that record with the expected CP932 text. Every row gets its own sink and printer, so no row
 * sees another's output.
 */
#include "results/kwic_text_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/search/test_support.h"
#include "texts/cp932_texts.h"

namespace {

using namespace std::string_view_literals;

// A text with a 0 code inside must come as a sized view (the sv suffix), since a view made from a
// plain literal ends at the first 0.
std::vector<CharCode> Codes(std::u16string_view text) { return {text.begin(), text.end()}; }

std::string Spaces(std::size_t n) {
    std::string text;
    while (n-- > 0) text += texts::kIdeographicSpace;
    return text;
}

struct PrintedHit {
    const char* what;
    std::vector<CharCode> location;
    std::vector<CharCode> record;
    Hit where;
    std::string lines;
};

}  // namespace

TEST(KwicTextPrinter, WritesTheLocationTheContextAndTheHitOfEveryKindOfCode) {
    // 0x82A0.. are "あいうえお...", 0x8179/0x817A "【】".
    const std::vector<CharCode> kana = Codes(u"\x82A0\x82A2\x82A4\x82A6\x82A8\x82A9\x82AB\x82AD\x82AF\x82B1"
                                             u"\x82B3\x82B5\x82B7\x82B9\x82BB\x82BD\x82BF\x82C2\x82C4\x82C6");
    const std::string kanaText = Sj("あいうえおかきくけこさしすせそたちつてと");
    const std::vector<CharCode> location = Codes(u"\x8179\x0031\x817A");
    // The location is padded to 13 codes, and 12 slots stand before the hit. For 【1】 with the hit
    // at position 2 that gives 13 - 3 = 10 blanks, then 12 - 2 = 10 more. A code of 0 takes a slot
    // but writes nothing.
    const PrintedHit cases[] = {
        {"a hit near the record's start: the slots before it show as blanks", location, kana, {2, 1},
         Sj("【1】") + Spaces(10) + Spaces(10) + Sj("あい［う］えおかきくけこさしすせそ") + "\r\n"},
        {"codes of one byte, none (0) and a lone first byte among the two-byte ones", {},
         Codes(u"\x82A0\x0061\x0000\x8100\x82A2\x82A4\x82A6\x82A8\x82A9\x0062\x82AB\x82AD\x82AF\x82B1\x82B3"sv), {12, 2},
         Spaces(13) + Sj("あ") + "a\x81" + Sj("いうえおか") + "b" + Sj("きく") + "\x81m" + Sj("けこ") + "\x81n" +
             Sj("さ") + "\r\n"},
        {"a location longer than its field, a key longer than the window", Codes(std::u16string(15, u'9')), kana,
         {0, 15}, std::string(15, '9') + Spaces(12) + "\x81m" + kanaText.substr(0, 30) + "\x81n" + "\r\n"},
        {"a paired hit: its tail on a second line", location, kana,
         {13, 1, true, 16, 2},
         Sj("【1】") + Spaces(10) + Sj("いうえおかきくけこさしす［せ］そたちつてと") + "\r\n" + Spaces(13) +
             Sj("おかきくけこさしすせそた ちつ てと") + "\r\n"},
    };
    for (const PrintedHit& c : cases) {
        TextSink sink;
        KwicTextPrinter printer(sink);
        SearchHit hit;
        hit.location = c.location;
        hit.record = c.record;
        hit.where = c.where;
        ASSERT_EQ(printer.OnHit(hit), Flow::Go) << c.what;
        EXPECT_EQ(sink.text, c.lines) << c.what;
    }
}
