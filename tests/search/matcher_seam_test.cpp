// The engines run with a model matcher handed to them, one that compares the key forms at
// every position and proposes no prefilter or the literal key's needles, against the same
// engines with their own LiteralMatcher: every event, hit and message of KWIC and GREP, on
// random texts and keys with variants and the gap mark, and the result texts of the corpus.
#include "search/matcher.h"

#include <gtest/gtest.h>

#include <random>

#include "full_log.h"
#include "model_matcher.h"
#include "results/grep_text_printer.h"
#include "results/kwic_text_printer.h"
#include "search/grep_command.h"
#include "search/grep_search.h"
#include "search/kwic_search.h"
#include "test_support.h"

namespace {

constexpr ModelMatcher::Prefilter kPrefilters[] = {ModelMatcher::Prefilter::None,
                                                   ModelMatcher::Prefilter::LiteralNeedles};

// The log of engine's search of path, by searchFile, with the engine's own matcher when matcher
// is none.
template <class Engine, auto searchFile>
std::vector<std::string> SearchLog(const SearchSettings& settings, const std::string& path, std::size_t bufferSize,
                                   Matcher* matcher) {
    FullLog log;
    Engine search(log, log, bufferSize);
    if (matcher != nullptr) search.UseMatcher(*matcher);
    (search.*searchFile)(settings, path);
    return log.lines;
}

// A KWIC search that passes over records, or does not, reads the text in other pieces, so
// that its progress comes in other steps.
std::vector<std::string> WithoutProgress(std::vector<std::string> lines) {
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("bytes "); });
    return lines;
}

// Pieces of texts and keys: letters, blanks, line ends, the corpus's markers, kanji with and
// without variants, a half-width kana byte, lone first bytes and the gap mark.
const std::vector<std::string>& Pieces() {
    static const std::vector<std::string> pieces = {
        "a", "b", "\x81\x40", " ", "\n", "\r\n", "#", "|", Sj("【"), Sj("】"), Sj("《"), Sj("》"), "\xB1", "\x82",
        Sj("国"), Sj("國"), Sj("体"), Sj("體"), Sj("あ"), Sj("ア"), "\x8D\x91", Sj("？"),
    };
    return pieces;
}

const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = {
        "a", Sj("国"), Sj("国体"), Sj("国？b"), Sj("？国"), Sj("国？"), Sj("体？国あ"), Sj("国？体？あ"), "\xB1", "\x82",
        Sj("あ国"), Sj("　国"), "", "b a", Sj("？"), Sj("あ？ア"),
    };
    return keys;
}

std::string RandomText(std::mt19937& random) {
    std::string text;
    for (std::size_t n = random() % 500; n > 0; --n) text += Pieces()[random() % Pieces().size()];
    return text;
}

class MatcherSeam : public testing::Test {
protected:
    // Rounds of random keys, variant tables and texts, with the record rule setRule gives: the
    // log searchLog gives of a search with each model matcher against it with the engine's own.
    template <class SetRule, class SearchLog>
    void ExpectTheLogsOfTheLiteralKey(unsigned seed, std::size_t readBufferSize, SetRule setRule,
                                      SearchLog searchLog) {
        std::mt19937 random(seed);
        for (int round = 0; round < 300; ++round) {
            SearchSettings settings;
            setRule(random, settings);
            settings.SearchString = Keys()[random() % Keys().size()];
            settings.ItaijiPath = random() % 3 ? variants : "";
            const std::string path = folder.Write("a.txt", RandomText(random));
            const std::size_t bufferSize = random() % 3 == 0 ? readBufferSize : 1 + random() % 200;
            SCOPED_TRACE(testing::Message() << "round " << round << ", key " << settings.SearchString);
            const auto literal = WithoutProgress(searchLog(settings, path, bufferSize, nullptr));
            for (const auto prefilter : kPrefilters) {
                ModelMatcher model(prefilter);
                ASSERT_EQ(WithoutProgress(searchLog(settings, path, bufferSize, &model)), literal);
                EXPECT_GT(model.RecordsSeen(), 0u);
            }
        }
    }

    TempFolder folder;
    const std::string variants = folder.Write("itaiji.txt", Sj("国/國\n体/體\nあ/ア\n？/a\n"));
};

TEST_F(MatcherSeam, TheKwicSearchReportsWhatItsOwnMatcherGives) {
    const std::vector<std::string> markers = {"", "#", Sj("【"), Sj("】"), Sj("《"), Sj("》"), "a", Sj("国")};
    auto setRule = [&](std::mt19937& random, SearchSettings& settings) {
        for (std::string* marker : {&settings.Delimiter, &settings.KwicPosStart, &settings.KwicPosEnd,
                                    &settings.ExceptStart, &settings.ExceptEnd}) {
            *marker = markers[random() % markers.size()];
        }
        if (random() % 2) settings.Delimiter = Sj("【");
    };
    ExpectTheLogsOfTheLiteralKey(2718, KwicSearch::kReadBufferSize, setRule, SearchLog<KwicSearch, &KwicSearch::SearchKwicFile>);
}

TEST_F(MatcherSeam, TheGrepSearchReportsWhatItsOwnMatcherGives) {
    auto setRule = [](std::mt19937& random, SearchSettings& settings) {
        settings.UseGrepDelimiter = random() % 4 == 0 ? 1 : 0;
        settings.GrepDelimiter = random() % 2 ? "|" : Sj("【");
        settings.IgnoreBlanks = random() % 4 == 0 ? 1 : 0;
    };
    ExpectTheLogsOfTheLiteralKey(3141, GrepSearch::kReadBufferSize, setRule, SearchLog<GrepSearch, &GrepSearch::GrepFile>);
}

// The workers of a GREP of many files each have a matcher of the kind handed to the search.
TEST_F(MatcherSeam, TheGrepWorkersUseMatchersOfTheKindHandedOver) {
    std::mt19937 random(1618);
    for (int file = 0; file < 12; ++file) folder.Write("f" + std::to_string(file) + ".txt", RandomText(random));
    SearchSettings settings;
    settings.SearchPath = folder.Path();
    settings.FilePattern = "f*.txt";
    settings.ItaijiPath = variants;
    for (const std::string& key : {Sj("国"), Sj("体？あ")}) {
        settings.SearchString = key;
        FullLog literal;
        GrepSearch literalSearch(literal, literal);
        RunGrepCommand(settings, literalSearch, literal, 4);
        for (const auto prefilter : kPrefilters) {
            ModelMatcher model(prefilter);
            FullLog log;
            GrepSearch search(log, log);
            search.UseMatcher(model);
            RunGrepCommand(settings, search, log, 4);
            EXPECT_EQ(log.lines, literal.lines) << key;
            EXPECT_GT(model.RecordsSeen(), 0u);
        }
    }
}

// The result texts of the corpus's works and databases, with its variant table.
TEST(MatcherSeamOnTheCorpus, GivesTheResultTextsOfTheLiteralKey) {
    SearchSettings settings;
    settings.Delimiter = settings.KwicPosStart = Sj("【");
    settings.KwicPosEnd = Sj("】");
    settings.ExceptStart = Sj("《");
    settings.ExceptEnd = Sj("》");
    settings.ItaijiPath = CorpusPath("itaiji.txt");
    auto resultTexts = [&](Matcher* matcher) {
        std::string texts;
        for (const char* file : {"db/aketsukiyo.db", "db/yumejuya.db", "aketsukiyo_55659_ruby_51157.txt",
                                 "kumonoito_92_ruby_164.txt", "yumejuya_799_ruby_6024.txt"}) {
            TextSink sink;
            RecordedMessages messages;
            KwicTextPrinter kwicPrinter(sink);
            KwicSearch kwic(kwicPrinter, messages);
            GrepTextPrinter grepPrinter(sink);
            GrepSearch grep(grepPrinter, messages);
            if (matcher != nullptr) {
                kwic.UseMatcher(*matcher);
                grep.UseMatcher(*matcher);
            }
            kwic.SearchKwicFile(settings, CorpusPath(file));
            grep.GrepFile(settings, CorpusPath(file));
            texts += sink.text;
            for (const ShownMessage& shown : messages.shown) texts += shown.caption + ": " + shown.text + "\n";
        }
        return texts;
    };
    for (const char* key : {"夕方", "の", "。", "恋", "戀は", "夢？見", "国？の", "？た", "ｱ", "学？会？国"}) {
        settings.SearchString = Sj(key);
        const std::string literal = resultTexts(nullptr);
        for (const auto prefilter : kPrefilters) {
            ModelMatcher model(prefilter);
            EXPECT_EQ(resultTexts(&model), literal) << key;
        }
    }
}

}  // namespace
