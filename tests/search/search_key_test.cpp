/*
 * Checks how a typed key becomes the list of forms to search for, and how one form becomes the
 * pattern to match. Most tests write a variant table to a temporary folder, prepare the key
 * against it and compare the forms in order, while messages and header text collect beside them.
 * Units are expanded from left to right, and each variant adds a changed copy of the forms made so
 * far, so both order and count matter. The pattern test at the end needs none of this state and
 * compiles its forms directly.
 */
#include "search/search_key.h"

#include <gtest/gtest.h>

#include <bit>

#include "results/key_header.h"
#include "texts/cp932_texts.h"
#include "test_support.h"

namespace {

// GoogleTest builds a new fixture for each test, so nothing carries over between tests. Within one
// test, repeated calls share the sink and the recorded messages, which keep growing until they are
// cleared.
class SearchKeyTest : public testing::Test {
protected:
    // Rewrites the same table file on each call, so a test can try several tables in turn. Key and
    // table must already be CP932 bytes.
    std::vector<std::string> Forms(const std::string& key, const std::string& table) {
        settings.SearchString = key;
        settings.ItaijiPath = folder.Write("v.txt", table);
        searchKey.PrepareSearchKey(settings, messages);
        // The header is written on each call too, so a test that compares the sink's text must
        // call this only once.
        EXPECT_TRUE(WriteKeyHeader(searchKey.KeyForms(), sink));
        return std::vector<std::string>(searchKey.KeyForms().begin(), searchKey.KeyForms().end());
    }

    TempFolder folder;
    SearchSettings settings;
    TextSink sink;
    RecordedMessages messages;
    SearchKey searchKey;
};

}  // namespace

TEST_F(SearchKeyTest, ExpandsEveryUnitWithAVariantInKeyOrder) {
    EXPECT_EQ(Forms(Sj("国体"), Sj("国/國\n体/體\n")),
              (std::vector<std::string>{Sj("国体"), Sj("國体"), Sj("国體"), Sj("國體")}));
    // The header takes two lines: the forms run together in their brackets on the first, the
    // result header on the second.
    EXPECT_EQ(sink.text, std::string(texts::kKeyHeader) + Sj("［国体］［國体］［国體］［國體］") + "\r\n" +
                             std::string(texts::kResultHeader) + "\r\n");
    EXPECT_TRUE(messages.shown.empty());
}

// Replacements change the length: XYZ is one byte longer than ab, and the empty variant of 国
// removes two bytes. A later unit must therefore be found at its shifted place in each form, as cd
// is in XYZcd.
TEST_F(SearchKeyTest, ReplacesEachUnitWhereItStandsInThatForm) {
    EXPECT_EQ(Forms(Sj("ab国cd"), Sj("ab/XYZ\n国/\ncd/Q\n")),
              (std::vector<std::string>{Sj("ab国cd"), Sj("XYZ国cd"), "abcd", "XYZcd", Sj("ab国Q"),
                                        Sj("XYZ国Q"), "abQ", "XYZQ"}));
}

TEST_F(SearchKeyTest, EachLineOfABaseAddsAFormInATableThatSaysSo) {
    // A base on two lines gives three forms; the forms multiply as they do for several units.
    const std::string mark = std::string(VariantTable::kEveryLineMark) + "\n";
    EXPECT_EQ(Forms(Sj("辺"), mark + Sj("辺/邊\n辺/邉\n")), (std::vector<std::string>{Sj("辺"), Sj("邊"), Sj("邉")}));
    EXPECT_EQ(Forms(Sj("辺国"), mark + Sj("辺/邊\n国/國\n辺/邉\n")),
              (std::vector<std::string>{Sj("辺国"), Sj("邊国"), Sj("邉国"), Sj("辺國"), Sj("邊國"), Sj("邉國")}));
    EXPECT_EQ(Forms("abcd", mark + "ab/XYZ\ncd/Q\nab/\n"),
              (std::vector<std::string>{"abcd", "XYZcd", "cd", "abQ", "XYZQ", "Q"}));
    EXPECT_TRUE(messages.shown.empty());
    // Without the mark the first line of a base counts alone.
    EXPECT_EQ(Forms(Sj("辺"), Sj("辺/邊\n辺/邉\n")), (std::vector<std::string>{Sj("辺"), Sj("邊")}));
}

TEST_F(SearchKeyTest, AUnitWhoseFormsWouldPass1024IsNotExpanded) {
    // Nine doublings reach 512 forms; a unit of two variants would make 1,536, one of one 1,024.
    std::string key, table;
    for (char c = 'a'; c < 'a' + 9; ++c) {
        key += std::string(2, c);
        table += std::string(2, c) + "/" + std::string(1, c) + "\n";
    }
    const std::string mark = std::string(VariantTable::kEveryLineMark) + "\n";
    // yy is refused because 512 × 3 is 1,536. zz alone would still fit with 1,024, but the count
    // stays at 512, so expansion ends at the first refusal.
    EXPECT_EQ(Forms(key + "yyzz", mark + table + "yy/1\nyy/2\nzz/3\n").size(), 512u);
    EXPECT_EQ(messages.shown,
              (std::vector<ShownMessage>{{std::string(texts::kCaptionKeyInput), std::string(texts::kMsgTooManyKeyForms)}}));
    // Messages pile up over calls, so the one from the refused key must go before the next check.
    messages.shown.clear();
    // Exactly 1,024 forms are allowed and bring no message.
    EXPECT_EQ(Forms(key + "zz", table + "zz/3\n").size(), 1024u);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SearchKeyTest, StopsExpandingBeforeTheFormsPass1024) {
    // Units with a variant, two more than the doublings that reach the most forms (ten to 1024):
    // the first doubling past it is refused, and the unit after it is not expanded either.
    const int doublings = std::bit_width(SearchKey::kMaxForms) - 1;
    std::string key, table, lastForm;
    for (int i = 0; i < doublings + 2; ++i) {
        const std::string unit = {static_cast<char>('a' + i), static_cast<char>('a' + i)};
        const std::string variant(1, static_cast<char>('A' + i));
        key += unit;
        table += unit + "/" + variant + "\n";
        // The last form has each expanded unit replaced and the refused ones as typed: with ten
        // doublings, ABCDEFGHIJkkll.
        lastForm += i < doublings ? variant : unit;
    }
    const auto forms = Forms(key, table);
    // Stops the test on a wrong count, since back() on an empty list would be undefined.
    ASSERT_EQ(forms.size(), SearchKey::kMaxForms);
    EXPECT_EQ(forms.back(), lastForm);
    EXPECT_EQ(messages.shown,
              (std::vector<ShownMessage>{{std::string(texts::kCaptionKeyInput), std::string(texts::kMsgTooManyKeyForms)}}));
}

TEST_F(SearchKeyTest, WithoutAVariantFileTheKeyIsSearchedAloneAndNotCut) {
    settings.SearchString = "a;b";
    settings.ItaijiPath = folder.Path() + "/missing.txt";
    searchKey.PrepareSearchKey(settings, messages);
    EXPECT_EQ(searchKey.KeyFormCount(), 1u);
    // The missing file is the only message: the semicolon, reported as a key error when a table is
    // present, is not mentioned here.
    EXPECT_EQ(messages.shown, (std::vector<ShownMessage>{{"Error", std::string(texts::kMsgVariantFileMissing)}}));
}

TEST_F(SearchKeyTest, ReportsEveryKeyErrorAndKeepsTheKeyAsTyped) {
    // Key errors do not stop the expansion: 国 still gets its variant, and the faulty characters
    // stay in both forms.
    EXPECT_EQ(Forms(Sj("&a国;"), Sj("国/國\n")), (std::vector<std::string>{Sj("&a国;"), Sj("&a國;")}));
    const std::string caption(texts::kCaptionKeyInput);
    // The first message holds only the first byte of 国 (0x8D91), the second the semicolon.
    EXPECT_EQ(messages.shown, (std::vector<ShownMessage>{{caption, "\x8d"}, {caption, ";"}}));
}

TEST_F(SearchKeyTest, ASinkThatTakesNoMoreLinesStopsTheSearch) {
    settings.SearchString = "a";
    searchKey.PrepareSearchKey(settings, messages);
    // Refused at the first header line or at the second.
    for (const std::size_t lineLimit : {0u, 1u}) {
        sink.lineLimit = lineLimit;
        // The sink counts lines across calls and refuses once the count passes the limit, so each
        // round must start from zero.
        sink.lines = 0;
        EXPECT_FALSE(WriteKeyHeader(searchKey.KeyForms(), sink)) << lineLimit;
    }
}

TEST_F(SearchKeyTest, ALoneLeadByteUnitIsLookedUpAtCharacterBoundaries) {
    // The key c国 is cut into the units "c" with the first byte of 国, and 国's second byte
    // 0x91 alone, which is also the first byte of 足 (0x91 0xAB).
    const std::string key = Sj("c国");
    // The bytes of the key are 0x63 0x8D 0x91, so this is the first unit, c and 0x8D.
    const std::string cAndLead = key.substr(0, 2);
    const struct {
        const char* about;
        std::string table;
        std::vector<std::string> forms;
    } cases[] = {
        {"a base beginning with the byte", Sj("足/Z\n"), {key, cAndLead + "Z"}},
        {"in the middle of a base, at a boundary", Sj("a足/Z\n"), {key, cAndLead}},
        {"only as a second byte, which is no boundary", Sj("国/X\n"), {key}},
    };
    // A match in the middle of a base replaces the unit with nothing, which leaves just the first
    // unit; a byte met only off a boundary adds no form.
    for (const auto& c : cases) EXPECT_EQ(Forms(key, c.table), c.forms) << c.about;
    EXPECT_TRUE(messages.shown.empty());
}

// Only the first ？ splits a form; later ones are dropped, so 国？体？x gives the head 国 and the tail
// 体x. The required bytes are the head, even when the tail is longer, and the tail only when the
// head is empty.
TEST(CompileKeyPattern, SplitsAtTheFirstGapMark) {
    // required: the bytes every text with a match holds, which the GREP search looks for.
    const struct {
        std::string form;
        // A two-byte character is one code with its first byte on top. A first byte alone at the
        // end is filled with zero, 0x82 becoming 0x8200, and the matching lead flag tells it from
        // a whole character.
        std::vector<CharCode> head, tail;
        bool hasGap, headLead, tailLead;
        std::string required;
    } cases[] = {
        {"ab", {'a', 'b'}, {}, false, false, false, "ab"},
        {Sj("国？体？x"), {0x8D91}, {0x91CC, 'x'}, true, false, false, Sj("国")},
        {Sj("？"), {}, {}, true, false, false, ""},
        {"", {}, {}, false, false, false, ""},
        {Sj("？体？x"), {}, {0x91CC, 'x'}, true, false, false, Sj("体x")},
        {"a\x82", {'a', 0x8200}, {}, false, true, false, "a\x82"},
        {Sj("a？") + "\xB1", {'a'}, {0xB100}, true, false, true, "a"},
        {Sj("？") + "\xB1", {}, {0xB100}, true, false, true, "\xB1"},
        {std::string(50, 'z'), std::vector<CharCode>(50, 'z'), {}, false, false, false, std::string(50, 'z')},
    };
    for (const auto& c : cases) {
        // A new pattern for each case keeps codes and flags of the one before out of the
        // comparison.
        KeyPattern pattern;
        CompileKeyPattern(c.form, pattern);
        EXPECT_EQ(pattern.head.codes, c.head) << c.form;
        EXPECT_EQ(pattern.tail.codes, c.tail) << c.form;
        EXPECT_EQ(pattern.hasGap, c.hasGap) << c.form;
        EXPECT_EQ(pattern.head.lastIsLeadByteOnly, c.headLead) << c.form;
        EXPECT_EQ(pattern.tail.lastIsLeadByteOnly, c.tailLead) << c.form;
        EXPECT_EQ(pattern.RequiredBytes(), c.required) << c.form;
    }
}
