// The KWIC search that passes over records without a needle against the same search reading
// every code by the rules, on random files: every hit with its record, location and offsets,
// every message and the bytes read must be the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "search/kwic_search.h"
#include "texts/cp932_texts.h"
#include "test_support.h"

namespace {

// Everything a search reports, written down in order.
class EventLog final : public SearchEvents {
public:
    Flow OnHit(const SearchHit& hit) override {
        const Hit& at = hit.where;
        out << "hit " << hit.form << ' ' << at.position << ' ' << at.headLength << ' ' << at.paired << ' '
            << at.tailPosition << ' ' << at.tailLength << ' ' << hit.firstInRecord << " [" << hit.recordBegin << ','
            << hit.recordEnd << ") [" << hit.hitBegin << ',' << hit.hitEnd << ")";
        if (hit.firstInRecord) {
            out << " record";
            for (const CharCode code : hit.record) out << ' ' << code;
            out << " location";
            for (const CharCode code : hit.location) out << ' ' << code;
        }
        out << '\n';
        return Flow::Go;
    }
    // A search stopped early has read as far as its last read reached, which depends on how
    // much of the text each read repeats; one that ran to the end has read the whole text.
    void OnFileRead(std::uint64_t bytes) override {
        out << (bytes == textBytes ? "read all" : "read part") << '\n';
    }
    Flow OnFileEnd() override {
        out << "end\n";
        return Flow::Go;
    }
    std::uint64_t textBytes = 0;
    std::ostringstream out;
};

// The length of a file's text: up to its first 0x1A.
std::uint64_t TextBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return std::min(bytes.size(), bytes.find('\x1A'));
}

std::string Search(const SearchSettings& settings, const std::string& path, std::size_t bufferSize, bool everyCode) {
    EventLog log;
    log.textBytes = TextBytes(path);
    RecordedMessages messages;
    KwicSearch search(log, messages, bufferSize);
    search.ReadEveryCode(everyCode);
    search.SearchKwicFile(settings, path);
    for (const ShownMessage& shown : messages.shown) log.out << "message " << shown.caption << ' ' << shown.text << '\n';
    return log.out.str();
}

}  // namespace

TEST(KwicPassOver, GivesWhatReadingEveryCodeGives) {
    std::mt19937 random(1212);
    TempFolder folder;
    const std::string variants = folder.Write("itaiji.txt", Sj("国/國\n体/體\n"));
    const std::vector<std::string> pieces = {
        "a", "b", "\x81\x40", " ", "\n", "\r\n", "\r", Sj("【"), Sj("】"), Sj("《"), Sj("》"), "#", "\x82", "\xB1",
        Sj("国"), Sj("國"), Sj("体"), Sj("あ"), std::string(1, '\0'), "\x81", "\x8D\x91",
    };
    const std::vector<std::string> markers = {"", "#", Sj("【"), Sj("】"), Sj("《"), Sj("》"), "a", Sj("国")};
    const std::vector<std::string> keys = {"a", Sj("国"), Sj("国体"), Sj("国？b"), "\xB1", "\x82", Sj("あ国"),
                                           Sj("？国"), Sj("　国"), "b a", Sj("体あ")};
    for (int round = 0; round < 500; ++round) {
        SearchSettings settings;
        for (std::string* marker : {&settings.Delimiter, &settings.KwicPosStart, &settings.KwicPosEnd,
                                    &settings.ExceptStart, &settings.ExceptEnd}) {
            *marker = markers[random() % markers.size()];
        }
        if (random() % 2) settings.Delimiter = Sj("【");
        settings.SearchString = keys[random() % keys.size()];
        settings.ItaijiPath = random() % 2 ? variants : "";
        // Now and then long records: mostly blanks and "b", with a share of "b" that makes
        // their stored codes pass the record buffer's size or stay just short of it, now and
        // then excluded text, and few other pieces, so that long records without a needle are
        // passed over and the others fill a buffer.
        std::string bytes;
        const bool longRecords = random() % 10 == 0;
        const std::size_t pieceCount = longRecords ? 45000 : random() % 400;
        const unsigned storedShare = 300 + random() % 200;  // per thousand long-record pieces
        const std::string longPieces[] = {"\x81\x40", " ", "\n", "\r\n", settings.ExceptStart, settings.ExceptEnd};
        for (std::size_t n = 0; n < pieceCount; ++n) {
            const unsigned draw = random() % 1000;
            if (!longRecords || random() % 3000 == 0) {
                bytes += pieces[random() % pieces.size()];
            } else {
                bytes += draw < storedShare ? "b" : longPieces[draw < 990 ? random() % 4 : 4 + random() % 2];
            }
        }
        if (longRecords) bytes += settings.Delimiter + "a";  // the long record ends before the last
        if (random() % 20 == 0) bytes.insert(random() % (bytes.size() + 1), "\x1A");
        const std::string path = folder.Write("a.txt", bytes);
        const std::size_t bufferSize = random() % 4 == 0 ? KwicSearch::kReadBufferSize : 1 + random() % 200;
        SCOPED_TRACE(testing::Message() << "round " << round << ", buffer " << bufferSize);
        ASSERT_EQ(Search(settings, path, bufferSize, false), Search(settings, path, bufferSize, true));
    }
}

// Text as the block reading meets it: runs of two-byte codes, long and short, between
// markers, blanks, CRLFs, lone CRs, codes whose second byte is a CR (before an LF or not), an
// LF or a space, marks of excluded text that change nothing, and records long enough to fill
// the buffer, through read buffers from a few bytes to the default.
TEST(KwicPassOver, GivesWhatReadingEveryCodeGivesOnLongRunsOfCodes) {
    std::mt19937 random(6464);
    TempFolder folder;
    const std::vector<std::string> codes = {Sj("国"), Sj("體"), Sj("あ"), Sj("、"), "\xB1\xB1", "\x88\x20", "\x88\x0A",
                                            "\x81\x81", Sj("の"), "ab", "b"};
    const std::vector<std::string> marks = {Sj("【"), Sj("】"), Sj("《"), Sj("》"), "#", " ", "\x81\x40", "\n", "\r\n",
                                            "\r", "\x88\x0D", "\x88\x0D\n", "ab", "1", std::string(1, '\0'), "\x81"};
    const std::vector<std::string> markers = {"", "#", Sj("【"), Sj("】"), Sj("《"), Sj("》"), "\x81\x40", "\r", "\n"};
    const std::vector<std::string> keys = {Sj("国"), Sj("の国"), Sj("あ？體"), "\xB1", Sj("、"), "ab", Sj("國")};
    for (int round = 0; round < 300; ++round) {
        SearchSettings settings;
        settings.Delimiter = Sj("【");
        settings.KwicPosStart = random() % 2 ? Sj("【") : markers[random() % markers.size()];
        settings.KwicPosEnd = random() % 2 ? Sj("】") : markers[random() % markers.size()];
        settings.ExceptStart = random() % 3 ? Sj("《") : markers[random() % markers.size()];
        settings.ExceptEnd = random() % 3 ? Sj("》") : markers[random() % markers.size()];
        if (random() % 4 == 0) settings.Delimiter = markers[random() % markers.size()];
        settings.SearchString = keys[random() % keys.size()];
        const bool fillsBuffer = random() % 8 == 0;
        std::string bytes;
        const std::size_t runs = fillsBuffer ? 3 : random() % 300;
        for (std::size_t run = 0; run < runs; ++run) {
            const std::size_t length = fillsBuffer ? 7000 + random() % 3000 : random() % 4 == 0 ? random() % 100 : random() % 12;
            for (std::size_t n = 0; n < length; ++n) bytes += codes[random() % codes.size()];
            bytes += marks[random() % marks.size()];
        }
        if (random() % 20 == 0) bytes.insert(random() % (bytes.size() + 1), "\x1A");
        const std::string path = folder.Write("a.txt", bytes);
        const std::size_t bufferSize = random() % 3 == 0 ? KwicSearch::kReadBufferSize
                                       : random() % 2   ? 1 + random() % 200
                                                        : 64 + random() % 4000;
        SCOPED_TRACE(testing::Message() << "round " << round << ", buffer " << bufferSize);
        ASSERT_EQ(Search(settings, path, bufferSize, false), Search(settings, path, bufferSize, true));
    }
}

namespace {

// The settings of the shared corpus's text database.
SearchSettings CorpusDatabaseSettings() {
    SearchSettings settings;
    settings.Delimiter = settings.KwicPosStart = Sj("【");
    settings.KwicPosEnd = Sj("】");
    settings.ExceptStart = Sj("《");
    settings.ExceptEnd = Sj("》");
    return settings;
}

}  // namespace

TEST(KwicPassOver, GivesWhatReadingEveryCodeGivesOnTheCorpus) {
    SearchSettings settings = CorpusDatabaseSettings();
    settings.ItaijiPath = CorpusPath("itaiji.txt");
    for (const char* file : {"db/aketsukiyo.db", "db/yumejuya.db", "aketsukiyo_55659_ruby_51157.txt"}) {
        for (const char* key : {"夕方", "の", "戀は", "ｱ", "夢？見", "國"}) {
            settings.SearchString = Sj(key);
            SCOPED_TRACE(testing::Message() << file << ", key " << key);
            for (const std::size_t bufferSize : {std::size_t{777}, KwicSearch::kReadBufferSize}) {
                const std::string passedOver = Search(settings, CorpusPath(file), bufferSize, false);
                EXPECT_EQ(passedOver, Search(settings, CorpusPath(file), bufferSize, true));
            }
        }
    }
}

// Long records with the corpus's markers whose stored codes come close to what the record
// buffer holds, on either side, some with a hit: those that cannot fill a buffer are passed
// over, read after read, and the others fill it where the rules say.
TEST(KwicPassOver, GivesWhatReadingEveryCodeGivesOnLongRecords) {
    std::mt19937 random(19000);
    SearchSettings settings = CorpusDatabaseSettings();
    settings.SearchString = Sj("国");
    TempFolder folder;
    const std::vector<std::string> blanks = {"\x81\x40", " ", "\n", "\r\n"};
    for (int round = 0; round < 40; ++round) {
        std::string bytes;
        for (int record = 0; record < 4; ++record) {
            bytes += Sj("【巻") + std::to_string(record) + Sj("】");
            const std::size_t stored = KwicSearch::kMaxLocationCodes - 8 + random() % 12;
            for (std::size_t n = 0; n < stored; ++n) {
                bytes += random() % 2 ? "b" : Sj("あ");
                if (random() % 3 == 0) bytes += blanks[random() % blanks.size()];
                if (random() % 50 == 0) bytes += Sj("《ふりがな》");
            }
            if (random() % 4 == 0) bytes.insert(bytes.size() - random() % 1000, Sj("国"));
        }
        const std::string path = folder.Write("long.txt", bytes);
        for (const std::size_t bufferSize : {std::size_t{5000}, std::size_t{70000}, KwicSearch::kReadBufferSize}) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", buffer " << bufferSize);
            ASSERT_EQ(Search(settings, path, bufferSize, false), Search(settings, path, bufferSize, true));
        }
    }
}
