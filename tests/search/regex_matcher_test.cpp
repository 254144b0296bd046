// The regular-expression key: its variants and needles read out of the pattern, its faults and
// their places, a runaway pattern stopped, and the engines run with it against the literal key
// on random texts full of second-byte traps, with and without variants.
#include "search/regex_matcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#ifndef _WIN32
#include <dlfcn.h>
#include <regex.h>
#endif

#include "full_log.h"
#include "search/grep_command.h"
#include "search/grep_search.h"
#include "search/kwic_search.h"
#include "search/regex_pattern.h"
#include "test_support.h"
#include "texts/cp932_texts.h"

namespace {

void AddLines(VariantTable& table, std::string_view lines) {
    std::string_view rest = lines;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        table.AddEntryLine(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
}

// Each literal character takes its variants; in a table whose every line of a base adds a
// variant (every line), all of them, as the literal key does.
TEST(RegexVariants, EachLiteralCharacterTakesItsVariant) {
    VariantTable plain;
    AddLines(plain, Sj("国/國\n体/體\n表/俵\na/ａ\n学/學習"));
    VariantTable every;
    AddLines(every, Sj("# every line of a base adds a variant\n国/國\n国/圀\n学/學\n学/學習\n"));
    const struct {
        const char* pattern;
        const char* expanded;
        bool everyLine = false;
    } cases[] = {
        {"国", "[国國]"},
        {"国体", "[国國][体體]"},
        {"国+", "[国國]+"},
        {"[国家]", "[国國家]"},
        {"[^国]", "[^国國]"},
        {"[一-国]", "[一-国]"},          // a range's ends stay
        {"[国-龠]", "[国-龠]"},
        {"\\国", "\\国"},                // an escape's character
        {"(?<国>体)\\k<国>", "(?<国>[体體])\\k<国>"},  // a group's name
        {"(?#国)体", "(?#国)[体體]"},    // a comment
        {"\\p{Han}国", "\\p{Han}[国國]"},
        {"表", "[表俵]"},                // 0x955C: its second byte is no backslash
        {"a.", "[aａ]."},
        {"学", "(?:学|學習)"},           // a variant of two characters
        {"[学]", "[学]"},
        {"(国|体)", "([国國]|[体體])"},
        {"x{2}", "x{2}"},
        {"国{1,2}体?", "[国國]{1,2}[体體]?"},
        {"国", "[国國圀]", true},
        {"[国家]", "[国國圀家]", true},
        {"学", "(?:学|學|學習)", true},
        {"[学]", "[学學]", true},  // the variant of two characters stays out of the bracket
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExpandRegexVariants(Sj(c.pattern), c.everyLine ? every : plain), Sj(c.expanded)) << c.pattern;
    }
}

TEST(RegexNeedles, TheRequiredLiteralRunsAreThoseEveryMatchHolds) {
    const struct {
        const char* pattern;
        std::vector<const char*> runs;
    } cases[] = {
        {"思[はひふへほっ]", {"思"}},
        {"[一二三]+年", {"年"}},
        {"国体.学校", {"国体", "学校"}},
        {"国+体", {"国", "体"}},
        {"国?体", {"体"}},
        {"国*体", {"体"}},
        {"国{0,3}体", {"体"}},
        {"国{2}体", {"国", "体"}},
        {"国|体", {}},
        {"(国|体)学", {"学"}},
        {"(国)学", {"学"}},
        {"a国b", {"国"}},       // ASCII may be folded by (?i): no needle
        {"国？体", {"国", "体"}},  // "？" is never a needle
        {"\\国体", {"体"}},
        {"(?i)国体", {"国体"}},
        {"(?=国)体", {"体"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> expected;
        for (const char* run : c.runs) expected.push_back(Sj(run));
        EXPECT_EQ(RequiredLiteralRuns(Sj(c.pattern)), expected) << c.pattern;
    }
}

TEST(RegexNeedles, TheLeadingCharacterIsTheOneEveryMatchBeginsWith) {
    const struct {
        const char* pattern;
        const char* leading;
    } cases[] = {
        {"思[はひふへほっ]", "思"}, {"思+い", "思"}, {"思{2}", "思"}, {"思?い", ""}, {"思*", ""},
        {"思|言", ""},           {"(思)", ""},   {"[思]", ""},    {"a思", ""},   {"思\\Kい", ""},
        {"\\A思", ""},         {"表", "表"},   {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LeadingLiteralCharacter(Sj(c.pattern)), Sj(c.leading)) << c.pattern;
}

TEST(RegexFault, NamesTheCharacterWhereThePatternGoesWrong) {
    EXPECT_EQ(RegexPatternFault(Sj("思[はひ]")), std::nullopt);
    EXPECT_EQ(RegexPatternFault(Sj("表\\\\")), std::nullopt);
    const struct {
        const char* pattern;
        int place;
    } cases[] = {{"国)", 2}, {"表[ソ", 3}, {"a(b", 3}, {"*", 1}, {"(?z)", 3}, {"[b-a]", 4}, {"ソ\\", 2}};
    for (const auto& c : cases) {
        const auto fault = RegexPatternFault(Sj(c.pattern));
        ASSERT_TRUE(fault) << c.pattern;
        const std::string head = std::string(texts::kMsgRegexFaultBefore) + std::to_string(c.place) +
                                 std::string(texts::kMsgRegexFaultAfter);
        EXPECT_EQ(fault->substr(0, head.size()), head) << c.pattern;
        EXPECT_GT(fault->size(), head.size()) << c.pattern;
    }
}

// The hits of a pattern in the codes of bytes, as (position, length).
std::vector<std::pair<std::size_t, std::size_t>> HitsIn(std::string_view pattern, std::string bytes) {
    struct Collect final : HitSink {
        bool OnHits(std::span<const FormHit> hits) override {
            for (const FormHit& hit : hits) found.emplace_back(hit.where.position, hit.where.headLength);
            return true;
        }
        std::vector<std::pair<std::size_t, std::size_t>> found;
    } sink;
    SearchSettings settings;
    settings.SearchString = std::string(pattern);
    settings.RegularExpression = 1;
    SearchKey key;
    RecordedMessages messages;
    key.PrepareSearchKey(settings, messages);
    RegexMatcher matcher;
    matcher.PrepareMatcher(key);
    const std::vector<CharCode> codes = ModelCodes(std::move(bytes));
    EXPECT_TRUE(matcher.FindHits(codes, sink));
    return sink.found;
}

// A half-width katakana byte is a character of its own to the pattern, while the engines' code
// takes the byte after it with it: a match that begins or ends inside such a code is no hit,
// and the search goes on from the next code.
TEST(RegexMatcherCodes, AMatchThatCutsACodeIsNoHit) {
    using Hits = std::vector<std::pair<std::size_t, std::size_t>>;
    const std::string kanaThenSo = "\xB1" + Sj("ソ") + Sj("ソ");  // codes B183, 5C, 835C
    EXPECT_EQ(HitsIn(Sj("ソ"), kanaThenSo), (Hits{{2, 1}}));
    EXPECT_EQ(HitsIn(Sj("ソ+"), kanaThenSo), (Hits{{2, 1}}));
    EXPECT_EQ(HitsIn("\\\\", kanaThenSo), (Hits{}));
    EXPECT_EQ(HitsIn(".", kanaThenSo), (Hits{{1, 1}, {2, 1}}));
    EXPECT_EQ(HitsIn(Sj("表."), Sj("表ソ表\\表")), (Hits{{0, 2}, {2, 2}}));
    EXPECT_EQ(HitsIn("a*", "baab"), (Hits{{1, 2}}));  // an empty match is none
}

#ifndef _WIN32
// Oniguruma's library also answers to the POSIX names: in a program that links it they must
// stay the C library's, which the other libraries (and a sanitizer) take them for.
TEST(RegexLibrary, LeavesThePosixNamesToTheCLibrary) {
    for (const char* name : {"regcomp", "regexec", "regfree"}) {
        Dl_info info{};
        ASSERT_NE(dladdr(dlsym(RTLD_DEFAULT, name), &info), 0) << name;
        EXPECT_EQ(std::string(info.dli_fname).find("onig"), std::string::npos) << name << " of " << info.dli_fname;
    }
    regex_t regex;
    ASSERT_EQ(regcomp(&regex, "a+b", REG_EXTENDED | REG_NOSUB), 0);
    EXPECT_EQ(regexec(&regex, "xaab", 0, nullptr, 0), 0);
    regfree(&regex);
}
#endif

class RegexEngines : public testing::Test {
protected:
    SearchSettings Settings(std::string_view pattern) const {
        SearchSettings settings;
        settings.SearchString = Sj(pattern);
        settings.RegularExpression = 1;
        settings.ItaijiPath = variants;
        settings.Delimiter = "#";
        return settings;
    }

    template <class Engine>
    std::vector<std::string> Log(const SearchSettings& settings, const std::string& path, Matcher* matcher) {
        FullLog log;
        Engine search(log, log);
        if (matcher != nullptr) search.UseMatcher(*matcher);
        if constexpr (std::is_same_v<Engine, KwicSearch>) {
            search.SearchKwicFile(settings, path);
        } else {
            search.GrepFile(settings, path);
        }
        return log.lines;
    }

    TempFolder folder;
    const std::string variants = folder.Write("itaiji.txt", Sj("国/國\n体/體\nソ/表\n"));
    // A table whose every line of a base adds a variant, as the shipped ones are.
    const std::string everyLine = folder.Write("every.txt", Sj("# every line of a base adds a variant\n国/國\n国/圀\n体/體\nソ/表\n"));
};

TEST_F(RegexEngines, ABadPatternIsShownWithTheKeyCaptionAndNothingIsSearched) {
    const std::string path = folder.Write("a.txt", Sj("国)#国"));
    const SearchSettings settings = Settings("国)");
    const std::string message = "message " + std::string(texts::kCaptionKeyInput) + ": " + *RegexPatternFault(Sj("国)"));
    RegexMatcher kwicMatcher(KwicSearch::kLeadSlots);
    EXPECT_EQ(Log<KwicSearch>(settings, path, &kwicMatcher), (std::vector<std::string>{"search", message, "search end"}));
    RegexMatcher grepMatcher;
    EXPECT_EQ(Log<GrepSearch>(settings, path, &grepMatcher), (std::vector<std::string>{message}));

    // The GREP command of many files says it once.
    folder.Write("b.txt", Sj("国"));
    SearchSettings grep = settings;
    grep.SearchPath = folder.Path();
    grep.FilePattern = "*.txt";
    for (const std::size_t workers : {1, 4}) {
        FullLog log;
        GrepSearch search(log, log);
        RegexMatcher matcher;
        search.UseMatcher(matcher);
        RunGrepCommand(grep, search, log, workers);
        EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), message), 1) << workers;
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& l) { return l.starts_with("hit"); }), 0);
    }
}

TEST_F(RegexEngines, ARunawayPatternStopsTheSearchWithItsMessage) {
    const std::string path = folder.Write("a.txt", Sj("国#") + std::string(40, 'a') + "#" + Sj("国"));
    const SearchSettings settings = Settings("国|(a|a)+(a|a)+(a|a)+b");
    for (const bool kwic : {true, false}) {
        RegexMatcher matcher(kwic ? KwicSearch::kLeadSlots : 0);
        SearchSettings each = settings;
        if (!kwic) {
            each.UseGrepDelimiter = 1;
            each.GrepDelimiter = "#";
        }
        const auto log = kwic ? Log<KwicSearch>(each, path, &matcher) : Log<GrepSearch>(each, path, &matcher);
        const std::string message = "message " + std::string(texts::kCaptionKeyInput) + ": " + std::string(texts::kMsgRegexRunaway);
        const auto shown = std::find(log.begin(), log.end(), message);
        ASSERT_NE(shown, log.end()) << kwic;
        // The first record's hit came before; the last record is not searched.
        EXPECT_EQ(std::count_if(log.begin(), shown, [](const std::string& l) { return l.starts_with("hit"); }), 1);
        EXPECT_EQ(std::count_if(shown, log.end(), [](const std::string& l) { return l.starts_with("hit"); }), 0);
        EXPECT_EQ(log.back(), kwic ? "search end" : "file end");
    }

    // The GREP command ends with it, on every core as on one.
    for (const char* name : {"b.txt", "c.txt", "d.txt"}) folder.Write(name, Sj("国\n") + std::string(40, 'a'));
    SearchSettings grep = settings;
    grep.SearchPath = folder.Path();
    grep.FilePattern = "*.txt";
    auto commandLog = [&](std::size_t workers) {
        FullLog log;
        GrepSearch search(log, log);
        RegexMatcher matcher;
        search.UseMatcher(matcher);
        RunGrepCommand(grep, search, log, workers);
        return log.lines;
    };
    const auto serial = commandLog(1);
    EXPECT_EQ(serial.back(), "search end");
    EXPECT_EQ(std::count_if(serial.begin(), serial.end(), [](const std::string& l) { return l.starts_with("message"); }), 1);
    EXPECT_EQ(commandLog(4), serial);
}

TEST_F(RegexEngines, ThePrefilterLooksForTheRequiredRunAndItsVariants) {
    SearchKey key;
    RecordedMessages messages;
    key.PrepareSearchKey(Settings("国体[はひ]"), messages);
    RegexMatcher matcher;
    matcher.PrepareMatcher(key);
    NeedleRules oneCode;
    oneCode.maxCodes = 1;
    const auto needles = matcher.PrefilterNeedles(oneCode);
    EXPECT_EQ(std::vector<std::string>(needles.begin(), needles.end()).size(), 2u);
    for (const std::string& needle : needles) {
        EXPECT_TRUE(needle == Sj("国") || needle == Sj("國") || needle == Sj("体") || needle == Sj("體")) << needle;
    }
    key.PrepareSearchKey(Settings("国|体"), messages);
    matcher.PrepareMatcher(key);
    EXPECT_TRUE(matcher.PrefilterNeedles(oneCode).empty());
}

// The hit lines of a log, without the form (a regular expression has one) and in the order of
// their places.
std::vector<std::string> HitsByPlace(const std::vector<std::string>& log) {
    std::vector<std::string> hits;
    for (const std::string& line : log) {
        if (!line.starts_with("hit ")) continue;
        std::string hit = line.substr(line.find(' ', 4));
        if (const auto first = hit.find(" first ["); first != std::string::npos) hit.erase(first, 6);
        hits.push_back(hit);
    }
    std::sort(hits.begin(), hits.end());
    return hits;
}

// A pattern of literal characters finds what the literal key finds, its variants as well, on
// texts whose second bytes look like the pattern's signs (ソ 0x835C, 表 0x955C, 0x5B-0x5E), in
// KWIC records (blanks, line ends and excluded text gone) and GREP lines and records.
TEST_F(RegexEngines, LiteralCharactersFindWhatTheLiteralKeyFinds) {
    const std::vector<std::string> pieces = {
        "a", "\\", "[", "]", "^", " ", "\n", "#", "|", Sj("ソ"), Sj("表"), Sj("ゼ"), Sj("ゾ"), Sj("タ"), Sj("国"),
        Sj("國"), Sj("圀"), Sj("体"), Sj("體"), Sj("《"), Sj("》"), Sj("【"), Sj("】"), Sj("　"), Sj("①"), "\xF0\x40", "\xFA\x5C",
    };
    const std::vector<std::pair<const char*, const char*>> keys = {
        {"ソ", "ソ"}, {"表", "表"}, {"国体", "国体"}, {"国", "[国]"}, {"\\", "\\\\"}, {"[", "\\["}, {"]", "\\]"},
        {"^", "\\^"}, {"表a", "表a"}, {"ゾタ", "ゾタ"}, {"①", "①"}, {"体ソ", "体ソ"},
    };
    std::mt19937 random(24);
    for (int round = 0; round < 150; ++round) {
        std::string text;
        for (std::size_t n = random() % 300; n > 0; --n) text += pieces[random() % pieces.size()];
        const std::string path = folder.Write("r.txt", text);
        const auto& [literalKey, pattern] = keys[random() % keys.size()];
        SearchSettings literal = Settings(literalKey);
        literal.RegularExpression = 0;
        const std::string* const tables[] = {&variants, &everyLine, nullptr};
        const std::string* const table = tables[random() % 3];
        literal.ItaijiPath = table ? *table : "";
        literal.ExceptStart = Sj("《");
        literal.ExceptEnd = Sj("》");
        literal.KwicPosStart = Sj("【");
        literal.KwicPosEnd = Sj("】");
        literal.UseGrepDelimiter = static_cast<int>(random() % 2);
        literal.GrepDelimiter = "|";
        SearchSettings regex = literal;
        regex.SearchString = Sj(pattern);
        regex.RegularExpression = 1;
        SCOPED_TRACE(testing::Message() << "round " << round << ", key " << literalKey);
        RegexMatcher kwicMatcher(KwicSearch::kLeadSlots);
        EXPECT_EQ(HitsByPlace(Log<KwicSearch>(regex, path, &kwicMatcher)), HitsByPlace(Log<KwicSearch>(literal, path, nullptr)));
        RegexMatcher grepMatcher;
        EXPECT_EQ(HitsByPlace(Log<GrepSearch>(regex, path, &grepMatcher)), HitsByPlace(Log<GrepSearch>(literal, path, nullptr)));
    }
}

}  // namespace
