// The byte strings looked for in raw text: every form's hits hold one, and forms that share
// their text share the needles, however many forms there are.
#include "search/form_needles.h"

#include <gtest/gtest.h>

#include <random>

#include "search/grep_candidates.h"
#include "search/literal_matcher.h"
#include "search/search_key.h"
#include "test_support.h"

namespace {

class FormNeedlesTest : public testing::Test {
protected:
    std::vector<std::string> Needles(const std::string& key, const std::string& table, NeedleRules rules = {}) {
        settings.SearchString = key;
        settings.ItaijiPath = folder.Write("v.txt", table);
        searchKey.PrepareSearchKey(settings, messages);
        return ChooseFormNeedles(searchKey.Patterns(), rules);
    }

    // The bytes of every form's head (its tail when the head is empty) hold some needle. Only
    // a form that matches without any code may leave nothing to look for, unless a variant
    // moves the gap mark (then forms are not parts in common and variants).
    void ExpectEveryFormServed(const std::vector<std::string>& needles, const std::string& about,
                               bool gapMarkMoves = false) {
        if (needles.empty()) {
            if (gapMarkMoves) return;
            EXPECT_TRUE(std::any_of(searchKey.Patterns().begin(), searchKey.Patterns().end(),
                                    [](const KeyPattern& p) { return p.RequiredBytes().empty(); }))
                << about << ": nothing to look for";
            return;
        }
        for (const KeyPattern& pattern : searchKey.Patterns()) {
            const std::string required = pattern.RequiredBytes();
            const bool served = std::any_of(needles.begin(), needles.end(), [&](const std::string& needle) {
                return required.find(needle) != std::string::npos;
            });
            EXPECT_TRUE(served) << about << ": no needle in " << required;
        }
    }

    TempFolder folder;
    SearchSettings settings;
    RecordedMessages messages;
    SearchKey searchKey;
};

// A key of ten kanji, each with a variant, and the table that gives them: 1024 forms.
std::string TenUnitTable(std::string& key) {
    const char* pairs[][2] = {{"国", "國"}, {"学", "學"}, {"会", "會"}, {"体", "體"}, {"気", "氣"},
                              {"来", "來"}, {"様", "樣"}, {"処", "處"}, {"帰", "歸"}, {"恋", "戀"}};
    std::string table;
    for (const auto& pair : pairs) {
        key += Sj(pair[0]);
        table += Sj(pair[0]) + "/" + Sj(pair[1]) + "\n";
    }
    return table;
}

}  // namespace

TEST_F(FormNeedlesTest, ChoosesFewNeedlesForManyForms) {
    // Text no variant touches serves every form with one needle.
    auto needles = Needles(Sj("国語の学校"), Sj("国/國\n学/學\n校/枝\n"));
    EXPECT_EQ(searchKey.KeyFormCount(), 8u);
    EXPECT_EQ(needles, (std::vector<std::string>{Sj("語の")}));

    // Every unit has a variant: two needles, base and variant of one unit, serve 1024 forms.
    std::string key;
    const std::string table = TenUnitTable(key);
    needles = Needles(key, table);
    EXPECT_EQ(searchKey.KeyFormCount(), 1024u);
    EXPECT_LE(needles.size(), 4u);
    ExpectEveryFormServed(needles, "ten units");

    // One code at most: a code of the key that no variant touches, else a unit and its variant.
    EXPECT_EQ(Needles(Sj("国語学"), Sj("国/國\n学/學\n"), {.maxCodes = 1}), (std::vector<std::string>{Sj("語")}));
    needles = Needles(key, table, {.maxCodes = 1});
    EXPECT_EQ(needles.size(), 2u);
    ExpectEveryFormServed(needles, "ten units, one code");
}

TEST_F(FormNeedlesTest, ServesFormsThatSetTheirUnitsApartInOtherWays) {
    const struct {
        const char* about;
        std::string key, table;
    } cases[] = {
        {"a variant that is longer than its base", Sj("国語"), Sj("国/国民\n語/話し\n")},
        {"a variant that is empty", Sj("国語学"), Sj("国/\n語/\n")},
        {"a variant that is the gap mark", Sj("国語"), Sj("国/？\n")},
        {"a gap mark with a variant", Sj("国？語"), Sj("？/か\n語/話\n")},
        {"a unit of a letter and a first byte", Sj("a国b"), "a\x8D/Z\n"},
        {"a key that ends in a lone first byte", "ab\x82", "\x82/" + Sj("あ") + "\n"},
        {"a key whose head is empty", Sj("？国語"), Sj("国/國\n語/話\n")},
    };
    for (const auto& c : cases) {
        for (const std::size_t maxCodes : {std::size_t{1}, std::size_t{3}, static_cast<std::size_t>(-1)}) {
            ExpectEveryFormServed(Needles(c.key, c.table, {.maxCodes = maxCodes}), c.about);
        }
    }
}

TEST_F(FormNeedlesTest, ServesEveryFormOfRandomKeysAndTables) {
    std::mt19937 random(2026);
    const std::vector<std::string> pieces = {"a", "b", Sj("国"), Sj("國"), Sj("体"), Sj("？"), "\xB1", "\x82", Sj("あ")};
    auto randomText = [&](std::size_t most) {
        std::string text;
        for (std::size_t n = random() % (most + 1); n > 0; --n) text += pieces[random() % pieces.size()];
        return text;
    };
    for (int round = 0; round < 800; ++round) {
        std::string table;
        for (int line = random() % 10; line > 0; --line) table += randomText(2) + "/" + randomText(3) + "\n";
        const std::size_t maxCodes = random() % 2 ? 1 : static_cast<std::size_t>(-1);
        const auto needles = Needles(randomText(8), table, {.maxCodes = maxCodes});
        ExpectEveryFormServed(needles, settings.SearchString + " with " + table, table.find(Sj("？")) != std::string::npos);
        for (const std::string& needle : needles) EXPECT_LE(needle.size(), maxCodes == 1 ? 2u : needle.size());
    }
}

TEST_F(FormNeedlesTest, GrepPassesOverLinesForAnyNumberOfForms) {
    std::string key;
    const std::string table = TenUnitTable(key);
    Needles(key, table);
    LiteralMatcher matcher;
    matcher.PrepareMatcher(searchKey);
    GrepCandidates candidates;
    EXPECT_TRUE(candidates.Prepare(matcher));
    Needles(Sj("？"), table);
    matcher.PrepareMatcher(searchKey);
    EXPECT_FALSE(candidates.Prepare(matcher));
}
