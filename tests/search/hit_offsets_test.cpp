// Where hits and records stand in the file: the byte offsets both engines give must name the
// bytes on disk, CRs the reading leaves out included, at any place of the file's reads.
#include <gtest/gtest.h>

#include <random>

#include "search/grep_search.h"
#include "search/kwic_search.h"
#include "test_support.h"

namespace {

// One hit copied out of its event, so that the test can compare it after the engine is gone. The
// offsets are half-open, begin included and end left out, and count bytes of the file as it lies
// on disk.
struct Placed {
    std::uint64_t recordBegin, recordEnd, hitBegin, hitEnd;
    std::vector<CharCode> record;  // the record's own codes, lead slots left out
    std::vector<CharCode> hit;     // the matched codes, head to the tail's end
};

class PlacedHits final : public SearchEvents {
public:
    Flow OnHit(const SearchHit& hit) override {
        const Hit& at = hit.where;
        // Positions index the codes of hit.record. A paired match runs from its head to the end of
        // its tail, with whatever stands between; without a tail, or with an empty one, it ends
        // with the head.
        const std::size_t end = at.paired && at.tailLength > 0 ? at.tailPosition + at.tailLength : at.position + at.headLength;
        // A match may begin in the lead slots before the text. Clamping leaves them out: with
        // position 0 and textStart 2, the codes are taken from 2 on. The same bound on the end
        // keeps the range from running backwards if the whole match lay in the lead slots; the hit
        // is then empty.
        const std::size_t first = std::max(at.position, hit.textStart);
        hits.push_back({hit.recordBegin, hit.recordEnd, hit.hitBegin, hit.hitEnd,
                        {hit.record.begin() + static_cast<std::ptrdiff_t>(hit.textStart), hit.record.end()},
                        {hit.record.begin() + static_cast<std::ptrdiff_t>(first),
                         hit.record.begin() + static_cast<std::ptrdiff_t>(std::max(end, first))}});
        return Flow::Go;
    }
    void OnFileRead(std::uint64_t bytes) override { read.push_back(bytes); }
    std::vector<Placed> hits;
    std::vector<std::uint64_t> read;
};

// Cuts bytes by offsets under test. EXPECT only records a failure and goes on, so the explicit
// check is what keeps substr from throwing on a begin beyond the file, or from taking a
// wrapped-around length when begin exceeds end.
std::string Slice(const std::string& bytes, std::uint64_t begin, std::uint64_t end) {
    EXPECT_LE(begin, end);
    EXPECT_LE(end, bytes.size());
    if (begin > end || end > bytes.size()) return {};
    return bytes.substr(begin, end - begin);
}

// The bytes of each hit and of its record, as the file holds them.
struct Expected {
    std::string hit, record;
    bool operator==(const Expected&) const = default;
};

// GoogleTest finds this by the argument's type. PrintToString escapes CRs, LFs and lone lead
// bytes, so a failed comparison shows which byte is missing or too many.
void PrintTo(const Expected& e, std::ostream* out) {
    *out << "{hit \"" << testing::PrintToString(e.hit) << "\", record " << testing::PrintToString(e.record) << "}";
}

std::vector<Expected> SlicesOf(const PlacedHits& placed, const std::string& bytes) {
    std::vector<Expected> slices;
    for (const Placed& hit : placed.hits) {
        slices.push_back({Slice(bytes, hit.hitBegin, hit.hitEnd), Slice(bytes, hit.recordBegin, hit.recordEnd)});
    }
    return slices;
}

enum class Engine { Kwic, Grep };

SearchSettings GrepSettings(const std::string& key, const std::string& delimiter) {
    SearchSettings settings;
    settings.SearchString = key;
    // Without a delimiter the switch is off as well, and the cases below then expect each line as
    // a record of its own.
    settings.UseGrepDelimiter = delimiter.empty() ? 0 : 1;
    settings.GrepDelimiter = delimiter;
    return settings;
}

// Runs one engine over one file with the given read size. The messages go into a local recorder
// and are dropped, so a caller sees a failed search only by its missing hits or read sizes.
PlacedHits Search(Engine engine, const SearchSettings& settings, const std::string& path, std::size_t bufferSize) {
    PlacedHits placed;
    RecordedMessages messages;
    if (engine == Engine::Kwic) {
        KwicSearch(placed, messages, bufferSize).SearchKwicFile(settings, path);
    } else {
        GrepSearch(placed, messages, bufferSize).GrepFile(settings, path);
    }
    return placed;
}

}  // namespace

TEST(HitOffsets, NameTheBytesOfHitsAndRecordsOnDisk) {
    const std::string text = Sj("【甲】いろ\r\nは《ルビ》に\r\n【乙】ほへと");
    const std::string first = Sj("【甲】いろ\r\nは《ルビ》に\r\n");
    const std::string second = Sj("【乙】ほへと");
    const struct {
        const char* name;
        Engine engine;
        SearchSettings settings;
        std::string bytes;
        // Hits are expected in file order. For example, the GREP case "ab\r\ncd key\r\nkey" should
        // give record 4 to 10 with its hit 7 to 10, then 12 to 15 for both; a count that skipped
        // the CR would name bytes one place too early from the second line on.
        std::vector<Expected> expected;
    } cases[] = {
        {"KWIC, across an exclusion", Engine::Kwic, KwicSettings(Sj("はに")), text, {{Sj("は《ルビ》に"), first}}},
        {"KWIC, across a CRLF", Engine::Kwic, KwicSettings(Sj("ろは")), text, {{Sj("ろ\r\nは"), first}}},
        {"KWIC, after a CRLF, in the last record", Engine::Kwic, KwicSettings(Sj("ほ")), text, {{Sj("ほ"), second}}},
        {"KWIC, a lead byte, a CR left out and an LF as one code", Engine::Kwic, KwicSettings("\x82\ny"),
         "x\x82\r\ny\r\n", {{"\x82\r\ny", "x\x82\r\ny\r\n"}}},
        {"KWIC, text after 0x1A is not read", Engine::Kwic, KwicSettings("y"), "ay\x1A" "y", {{"y", "ay"}}},
        {"GREP, a line after a CRLF line, the last line without a line end", Engine::Grep, GrepSettings("key", ""),
         "ab\r\ncd key\r\nkey", {{"key", "cd key"}, {"key", "key"}}},
        {"GREP, a record over several lines", Engine::Grep, GrepSettings("bc", Sj("／")), Sj("ab\r\ncd／ef"),
         {{"b\r\nc", "ab\r\ncd"}}},
        {"GREP, the delimiter's CRLF begins the next record", Engine::Grep, GrepSettings("ef", Sj("／")),
         Sj("ab／\r\nef\r\n"), {{"ef", "\r\nef\r\n"}}},
        {"GREP, a lead byte, a CR left out and an LF as one code", Engine::Grep, GrepSettings("\x82\ny", ""),
         "x\x82\r\ny\r\nz", {{"\x82\r\ny", "x\x82\r\ny"}}},
    };
    TempFolder folder;
    // With a buffer of 1, each CRLF and two-byte character is split between reads, and 2, 3 and 5
    // move the splits about. With 65536 each of these files fits into one read.
    for (const std::size_t bufferSize : {1, 2, 3, 5, 1 << 16}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", buffer " << bufferSize);
            const PlacedHits placed = Search(c.engine, c.settings, folder.Write("a.txt", c.bytes), bufferSize);
            EXPECT_EQ(SlicesOf(placed, c.bytes), c.expected);
            // Expects a single report for the file, of the bytes before the first 0x1A. In
            // "ay\x1Ay" that is min(4, 2) = 2; without a 0x1A, find gives npos and the file's size
            // remains.
            EXPECT_EQ(placed.read, std::vector<std::uint64_t>{std::min(c.bytes.size(), c.bytes.find('\x1A'))});
        }
    }
}

// On random files the bytes each engine names, read again by the reading rules, give the very
// codes of the record and of the hit (blanks and line feeds left out where the record rules
// leave them out).
TEST(HitOffsets, GiveBytesThatReadAsTheRecordAndTheHit) {
    std::mt19937 random(12);
    // Pieces join into codes across their borders: a lone 0x82 takes the byte after it as its
    // second half, and "\r" before "\n" makes a CRLF.
    const std::vector<std::string> pieces = {"a", "b", " ", "\r", "\n", "\r\n", "\x82", "\xB1", "#", Sj("国"),
                                             "\x81\x40"};
    TempFolder folder;
    // Decodes a slice on its own, from its first byte. An offset that falls inside a two-byte
    // character therefore yields other codes than the engine's, and the comparison fails.
    auto codesOf = [](const std::string& bytes, auto&& dropped) {
        std::vector<CharCode> codes;
        for (const CharCode code : ModelCodes(bytes)) {
            if (!dropped(code)) codes.push_back(code);
        }
        return codes;
    };
    for (int round = 0; round < 300; ++round) {
        std::string bytes;
        for (std::size_t n = random() % 200; n > 0; --n) bytes += pieces[random() % pieces.size()];
        const std::string path = folder.Write("a.txt", bytes);
        const std::size_t bufferSize = 1 + random() % 9;
        SearchSettings settings;
        settings.SearchString = std::vector<std::string>{"a", "ab", "\x82", Sj("国？b"), "b a"}[random() % 5];
        SCOPED_TRACE(testing::Message() << "round " << round << ", buffer " << bufferSize);
        {
            settings.UseGrepDelimiter = random() % 2;
            settings.GrepDelimiter = "#";
            settings.IgnoreBlanks = random() % 2;
            const PlacedHits placed = Search(Engine::Grep, settings, path, bufferSize);
            // A record cut at "#" can span lines, so its bytes hold line feeds that the engine's
            // codes lack. Blanks are dropped only when IgnoreBlanks was drawn as 1.
            auto dropped = [&](CharCode code) {
                return code == kLineFeedCode ||
                       (settings.IgnoreBlanks == 1 && (code == kSpaceCode || code == kIdeographicSpaceCode));
            };
            for (const Placed& hit : placed.hits) {
                ASSERT_EQ(codesOf(Slice(bytes, hit.recordBegin, hit.recordEnd), dropped), hit.record);
                ASSERT_EQ(codesOf(Slice(bytes, hit.hitBegin, hit.hitEnd), dropped), hit.hit);
            }
        }
        {
            settings.Delimiter = "#";
            const PlacedHits placed = Search(Engine::Kwic, settings, path, bufferSize);
            for (const Placed& hit : placed.hits) {
                // Blanks are dropped here whatever IgnoreBlanks was drawn for GREP, as the KWIC
                // record is expected without them in either case.
                ASSERT_EQ(codesOf(Slice(bytes, hit.recordBegin, hit.recordEnd), IsBlankCode), hit.record);
                ASSERT_EQ(codesOf(Slice(bytes, hit.hitBegin, hit.hitEnd), IsBlankCode), hit.hit);
            }
        }
    }
}
