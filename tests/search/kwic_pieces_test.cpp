// The KWIC search of one file in pieces on several workers against the search of the whole
// file on one thread: every event with everything it carries, every message, in the same order,
// on random files and on the corpus; and the places where a file is cut against a model of the
// codes its bytes give.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <set>

#include "full_log.h"
#include "search/code_alignment.h"
#include "search/kwic_piece_cuts.h"
#include "search/kwic_search.h"
#include "search/regex_matcher.h"
#include "test_support.h"
#include "texts/cp932_texts.h"

namespace {

constexpr unsigned char kCr = 0x0D, kLf = 0x0A;

// Where a delimiter's code stands in bytes, as the rules read them: a byte of 0x80 or above
// takes the next byte with it, and a CR between the two before an LF is left out (a code of
// three bytes, never a delimiter's own two). The offsets right after each.
std::set<std::uint64_t> ModelDelimiterEnds(const std::string& bytes, CharCode delimiter) {
    std::set<std::uint64_t> ends;
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t length = 1;
        CharCode code = at(i);
        if (at(i) >= 0x80) {
            const bool crInside = i + 2 < bytes.size() && at(i + 1) == kCr && at(i + 2) == kLf;
            length = crInside ? 3 : 2;
            code = i + 1 < bytes.size() ? static_cast<CharCode>(at(i) << 8 | at(i + 1)) : 0;
        }
        if (code == delimiter && length == CodeBytes(delimiter) && i + length <= bytes.size()) ends.insert(i + length);
        i += length;
    }
    return ends;
}

// A full log that gives answer to the event numbered answerAt, the progress, which comes in
// other steps from pieces, not counted.
class AnsweringLog final : public SearchEvents, public MessageReporter {
public:
    void ShowMessage(std::string_view text, std::string_view caption) override { log.ShowMessage(text, caption); }
    void OnSearchStart() override { log.OnSearchStart(); }
    Flow OnKey(std::span<const std::string> forms) override { return Answer(log.OnKey(forms)); }
    Flow OnFileStart(std::string_view path, TextEncoding encoding) override {
        return Answer(log.OnFileStart(path, encoding));
    }
    Flow OnHit(const SearchHit& hit) override { return Answer(log.OnHit(hit)); }
    Flow OnProgress(ProgressUnit unit, std::uint64_t done, std::uint64_t total) override {
        return log.OnProgress(unit, done, total);
    }
    void OnFileRead(std::uint64_t bytes) override { log.OnFileRead(bytes); }
    Flow OnFileEnd() override { return Answer(log.OnFileEnd()); }
    void OnSearchEnd() override { log.OnSearchEnd(); }

    FullLog log;
    std::size_t answerAt = static_cast<std::size_t>(-1);
    Flow answer = Flow::Go;

private:
    Flow Answer(Flow flow) { return events_++ == answerAt ? answer : flow; }
    std::size_t events_ = 0;
};

// The event log of the search of path, its progress left out (the pieces are read in other
// chunks), and the bytes read told only as all of the text or part of it: a search stopped
// early has read as far as its last read reached.
std::vector<std::string> SearchLog(const SearchSettings& settings, const std::string& path, std::size_t workers,
                                   std::uint64_t pieceBytes, std::size_t bufferSize = KwicSearch::kReadBufferSize,
                                   std::size_t answerAt = static_cast<std::size_t>(-1), Flow answer = Flow::Go,
                                   Matcher* matcher = nullptr) {
    AnsweringLog answering;
    answering.answerAt = answerAt;
    answering.answer = answer;
    KwicSearch search(answering, answering, bufferSize);
    if (matcher) search.UseMatcher(*matcher);
    search.UseWorkers(workers);
    search.CutIntoPiecesOf(pieceBytes);
    search.SearchKwicFile(settings, path);
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string readAll = "read " + std::to_string(std::min(bytes.size(), bytes.find('\x1A')));
    std::vector<std::string> lines;
    for (const std::string& line : answering.log.lines) {
        if (line.starts_with("bytes ")) continue;
        lines.push_back(!line.starts_with("read ") ? line : line == readAll ? "read all" : "read part");
    }
    return lines;
}

// The same log without the bytes read: a search that stopped early has read up to the end of
// the last piece of the text that it read, and the pieces of a file searched in pieces are other
// ones.
std::vector<std::string> WithoutBytesRead(std::vector<std::string> lines) {
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("read "); });
    return lines;
}

// Pieces of texts: letters, blanks, CR LF and lone CRs and LFs, the corpus's markers, codes
// whose second byte looks like a letter, a blank, a marker or a line end (a CR before an LF or
// not), lone first bytes, half-width kana, zero bytes.
const std::vector<std::string>& TextPieces() {
    static const std::vector<std::string> pieces = {
        "a", "b", " ", "\n", "\r\n", "\r", "|", "#", Sj("【"), Sj("】"), Sj("《"), Sj("》"), Sj("。"), Sj("　"),
        Sj("国"), Sj("國"), Sj("の"), Sj("表"), Sj("ソ"), "\x81\x7C", "\x88\x0A", "\x88\x0D", "\x88\x0D\n",
        "\x88\x20", "\x81|", "\x81", "\x82", "\xB1", std::string(1, '\0'), "\x81\x79",
    };
    return pieces;
}

std::string RandomText(std::mt19937& random, std::size_t pieces) {
    std::string bytes;
    for (std::size_t n = 0; n < pieces; ++n) bytes += TextPieces()[random() % TextPieces().size()];
    if (random() % 10 == 0) bytes.insert(random() % (bytes.size() + 1), "\x1A");
    return bytes;
}

}  // namespace

// The pieces, one after the other, hold the file's bytes, each once.
void ExpectThePiecesTileTheFile(const KwicPieceCuts& cuts) {
    std::uint64_t next = 0;
    for (std::size_t piece = 0; piece < cuts.Count(); ++piece) {
        const std::optional<KwicPieceCuts::Piece> bounds = cuts.PieceAt(piece);
        if (!bounds) continue;
        EXPECT_EQ(bounds->begin, next) << "piece " << piece;
        if (bounds->last) return;
        EXPECT_LT(bounds->begin, bounds->end) << "piece " << piece;
        next = bounds->end;
    }
    ADD_FAILURE() << "no last piece";
}

TEST(KwicPieces, CutRightAfterTheDelimitersWhereCodesStart) {
    std::mt19937 random(2626);
    TempFolder folder;
    const std::vector<std::string> delimiters = {"|", "\n", Sj("【"), Sj("。"), "\x81|", "\x88\x0A", "b"};
    for (int round = 0; round < 400; ++round) {
        const std::string bytes = RandomText(random, random() % 300);
        const KwicPieceCuts cuts{folder.Write("a.txt", bytes), bytes.size(), 1 + random() % 40,
                                 *FirstCharCode(delimiters[random() % delimiters.size()])};
        SCOPED_TRACE(testing::Message() << "round " << round << ", piece " << cuts.pieceBytes);
        // The first delimiter at or after each multiple of the piece size: the files are short
        // enough for every way back and forward to be taken.
        const std::set<std::uint64_t> ends = ModelDelimiterEnds(bytes, cuts.delimiter);
        for (std::uint64_t multiple = cuts.pieceBytes; multiple < bytes.size(); multiple += cuts.pieceBytes) {
            const auto end = std::find_if(ends.begin(), ends.end(), [&](std::uint64_t end) {
                return end - CodeBytes(cuts.delimiter) >= multiple;
            });
            const std::optional<std::uint64_t> expected =
                end != ends.end() && *end < bytes.size() ? std::optional<std::uint64_t>(*end) : std::nullopt;
            ASSERT_EQ(cuts.CutAt(multiple), expected) << "at " << multiple;
        }
        if (!bytes.empty()) ExpectThePiecesTileTheFile(cuts);
        if (HasFailure()) return;
    }
}

TEST(KwicPieces, CutNotAtACarriageReturn) {
    EXPECT_FALSE(CutsAtDelimiter('\r'));
    EXPECT_FALSE(CutsAtDelimiter(0x880D));
    EXPECT_TRUE(CutsAtDelimiter('\n'));
    EXPECT_TRUE(CutsAtDelimiter(0x880A));
    EXPECT_TRUE(CutsAtDelimiter(*FirstCharCode(Sj("【"))));
}

// A long way back to a start of a code: a delimiter after more first bytes than the cut looks
// back over is passed by for the next one.
TEST(KwicPieces, CutOnlyWhereTheStartOfACodeIsKnown) {
    TempFolder folder;
    const std::string run(6000, '\x88');  // codes 0x8888, whose second byte may be a first one
    const std::string bytes = "a" + run + "|" + run + "b|" + std::string(2000, 'c');
    const KwicPieceCuts cuts{folder.Write("a.txt", bytes), bytes.size(), 5000, '|'};
    const std::uint64_t cut = 2 + 2 * run.size() + 2;
    EXPECT_EQ(cuts.CutAt(5000), cut);
    EXPECT_EQ(cuts.CutAt(10000), cut);
    ASSERT_EQ(cuts.Count(), 3u);
    EXPECT_EQ(cuts.PieceAt(0)->end, cut);
    EXPECT_FALSE(cuts.PieceAt(1));  // its cut is the next one's
    EXPECT_EQ(cuts.PieceAt(2)->begin, cut);
    EXPECT_TRUE(cuts.PieceAt(2)->last);
}

TEST(KwicPieces, ReportWhatTheSearchOfTheWholeFileReports) {
    std::mt19937 random(3131);
    TempFolder folder;
    const std::string variants = folder.Write("itaiji.txt", Sj("国/國\n"));
    const std::vector<std::string> markers = {"", "|", "#", "\n", Sj("【"), Sj("】"), Sj("《"), Sj("》"), Sj("。"), "\r",
                                              "\x81"};
    const std::vector<std::string> keys = {"a", Sj("国"), Sj("の国"), Sj("国？b"), "\xB1", Sj("表"), Sj("ソ"), "b a",
                                           Sj("　国"), "\x81"};
    for (int round = 0; round < 400; ++round) {
        SearchSettings settings;
        for (std::string* marker : {&settings.Delimiter, &settings.KwicPosStart, &settings.KwicPosEnd,
                                    &settings.ExceptStart, &settings.ExceptEnd}) {
            *marker = markers[random() % markers.size()];
        }
        if (random() % 2) settings.Delimiter = settings.KwicPosStart = Sj("【");
        if (random() % 3 == 0) settings.KwicPosEnd = settings.Delimiter;
        settings.SearchString = keys[random() % keys.size()];
        settings.ItaijiPath = random() % 2 ? variants : "";
        settings.AozoraNotation = random() % 8 == 0;
        // Now and then a record or a location too long for its buffer, after some short records.
        std::string bytes = RandomText(random, random() % 600);
        if (random() % 12 == 0) {
            const std::string& mark = random() % 2 ? settings.KwicPosStart : std::string("b");
            bytes += settings.Delimiter + mark + std::string(KwicSearch::kMaxRecordLength, 'b');
            bytes += settings.Delimiter + RandomText(random, 50);
        }
        const std::string path = folder.Write("a.txt", bytes);
        const std::size_t workers = 2 + random() % 3;
        const std::uint64_t pieceBytes = 1 + random() % (random() % 2 ? 16 : 300);
        const std::size_t bufferSize = random() % 3 == 0 ? KwicSearch::kReadBufferSize : 1 + random() % 300;
        SCOPED_TRACE(testing::Message() << "round " << round << ", workers " << workers << ", piece " << pieceBytes
                                        << ", buffer " << bufferSize);
        const std::vector<std::string> whole = SearchLog(settings, path, 1, pieceBytes, bufferSize);
        const std::vector<std::string> pieces = SearchLog(settings, path, workers, pieceBytes, bufferSize);
        // A record or a location too long ends the search.
        const bool stopped = std::any_of(whole.begin(), whole.end(), [](const std::string& line) {
            return line.starts_with("message " + std::string(texts::kCaptionKwic));
        });
        if (!stopped) {
            ASSERT_EQ(pieces, whole);
        } else {
            ASSERT_EQ(WithoutBytesRead(pieces), WithoutBytesRead(whole));
        }
    }
}

// The consumer's Stop (a full result, Esc) or Fail at any event ends the search in pieces where
// it ends the search of the whole file, with the same ends reported.
TEST(KwicPieces, EndWhereTheirConsumerEndsThem) {
    std::mt19937 random(4747);
    TempFolder folder;
    SearchSettings settings = KwicSettings(Sj("国"));
    std::string bytes;
    for (int n = 0; n < 300; ++n) bytes += Sj(random() % 2 ? "【一】国の《くに》国\r\n" : "【二】山\n");
    const std::string path = folder.Write("a.txt", bytes);
    const std::size_t events = SearchLog(settings, path, 1, 64).size();
    for (std::size_t answerAt = 0; answerAt < events; answerAt += 1 + random() % 7) {
        for (const Flow answer : {Flow::Stop, Flow::Fail}) {
            SCOPED_TRACE(testing::Message() << "answer at " << answerAt << (answer == Flow::Stop ? " Stop" : " Fail"));
            ASSERT_EQ(WithoutBytesRead(SearchLog(settings, path, 4, 64, KwicSearch::kReadBufferSize, answerAt, answer)),
                      WithoutBytesRead(SearchLog(settings, path, 1, 64, KwicSearch::kReadBufferSize, answerAt, answer)));
        }
    }
}

TEST(KwicPieces, ReportWhatTheSearchOfTheWholeFileReportsOnTheCorpus) {
    SearchSettings settings = KwicSettings("");
    settings.ItaijiPath = CorpusPath("itaiji.txt");
    for (const char* file : {"db/aketsukiyo.db", "db/yumejuya.db", "yumejuya_799_ruby_6024.txt"}) {
        for (const char* key : {"夕方", "の", "戀は", "夢？見", "國"}) {
            settings.SearchString = Sj(key);
            for (const char* delimiter : {"【", "。"}) {
                settings.Delimiter = Sj(delimiter);
                const std::vector<std::string> whole = SearchLog(settings, CorpusPath(file), 1, 0);
                for (const std::uint64_t pieceBytes : {97, 1000, 8192}) {
                    SCOPED_TRACE(testing::Message() << file << ", key " << key << ", delimiter " << delimiter
                                                    << ", piece " << pieceBytes);
                    ASSERT_EQ(SearchLog(settings, CorpusPath(file), 3, pieceBytes), whole);
                }
            }
        }
    }
}

// Each worker finds the hits with a matcher of the search's own kind.
TEST(KwicPieces, FindTheHitsWithTheSearchsMatcher) {
    SearchSettings settings = KwicSettings("");
    settings.ItaijiPath = CorpusPath("itaiji.txt");
    settings.RegularExpression = 1;
    for (const char* key : {"の.", "[夢夜]", "女(は|が)"}) {
        settings.SearchString = Sj(key);
        RegexMatcher serial(KwicSearch::kLeadSlots), pieces(KwicSearch::kLeadSlots);
        const std::string path = CorpusPath("db/yumejuya.db");
        const std::vector<std::string> whole = SearchLog(settings, path, 1, 0, KwicSearch::kReadBufferSize,
                                                         static_cast<std::size_t>(-1), Flow::Go, &serial);
        EXPECT_GT(std::count_if(whole.begin(), whole.end(), [](const std::string& line) { return line.starts_with("hit "); }),
                  10)
            << key;
        EXPECT_EQ(SearchLog(settings, path, 4, 500, KwicSearch::kReadBufferSize, static_cast<std::size_t>(-1), Flow::Go,
                            &pieces),
                  whole)
            << key;
    }
}
