// A hit of the result shown in its record: the record cut from the file as the search read it,
// the match marked in it, found by the result line the user is on.
#include "frame/hit_record.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "platform/native_path.h"
#include "search/grep_command.h"
#include "search/kwic_search.h"
#include "results/search_events_tee.h"
#include "tests/common/doubled_ascii_decoder.h"
#include "tests/common/temp_folder.h"
#include "tests/search/test_support.h"

namespace {

// The hits of a GREP of the folder's files for key.
ResultHits GrepHits(const TempFolder& folder, std::string_view key, std::string_view encoding = "cp932") {
    ResultHits hits(ResultKind::Grep);
    SearchSettings settings;
    settings.InputEncoding = encoding;
    settings.SearchString = key;
    settings.SearchPath = folder.Path();
    settings.FilePattern = "*.txt";
    settings.ItaijiPath = folder.Write("itaiji.tab", "");
    RecordedMessages messages;
    GrepSearch search(hits, messages);
    RunGrepCommand(settings, search, messages);
    return hits;
}

std::string Marked(const HitRecord& record) {
    return record.text.substr(0, record.hitBegin) + "[" +
           record.text.substr(record.hitBegin, record.hitEnd - record.hitBegin) + "]" + record.text.substr(record.hitEnd);
}

TEST(HitRecord, AGrepHitShowsItsLinesWithTheMatchItWasFoundAt) {
    TempFolder folder;
    const std::string file = "ab\r\nxa ya za\r\n" + Sj("国の国") + "\r\nlast a";
    folder.Write("t.txt", file);
    const ResultHits hits = GrepHits(folder, "a");
    ASSERT_EQ(hits.Size(), 6u);
    const char* marked[] = {"[a]b", "x[a] ya za", "xa y[a] za", "xa ya z[a]", "l[a]st a", "last [a]"};
    for (std::size_t i = 0; i < hits.Size(); ++i) {
        const ResultHit& hit = hits.Hits()[i];
        const std::optional<HitRecord> record = CutHitRecord(hits, hit, file);
        ASSERT_TRUE(record) << i;
        EXPECT_EQ(Marked(*record), marked[i]) << i;
        EXPECT_EQ(record->path, folder.Path() + kPathSeparator + "t.txt");
        EXPECT_EQ(record->firstLine, hit.firstLine);
        EXPECT_EQ(HitAtResultLine(hits, hit.textLine), &hit);
    }
    const ResultHits kanji = GrepHits(folder, Sj("国"));
    ASSERT_EQ(kanji.Size(), 2u);
    EXPECT_EQ(Marked(*CutHitRecord(kanji, kanji.Hits()[1], file)), Sj("国の[国]"));
    // A file that no longer holds the line.
    EXPECT_FALSE(CutHitRecord(hits, hits.Hits()[4], "ab\r\n"));
}

// A file rewritten at the same size since the search holds another text at the hit's offsets.
// The clock of a file's times may not move between two writes close together: the rewrite is
// dated a second later, as one done by the user after the search would be.
TEST(HitRecord, AFileWrittenReplacedOrRemovedSinceTheSearchIsTold) {
    TempFolder folder;
    const std::string path = folder.Write("t.txt", "xa\r\n");
    folder.Write("u.txt", "ya\r\n");
    const ResultHits hits = GrepHits(folder, "a");
    ASSERT_EQ(hits.Size(), 2u);
    EXPECT_FALSE(HitFileChanged(hits, hits.Hits()[0]));
    EXPECT_FALSE(HitFileChanged(hits, hits.Hits()[1]));

    const auto written = std::filesystem::last_write_time(path);
    folder.Write("t.txt", "ax\r\n");
    std::filesystem::last_write_time(path, written + std::chrono::seconds(1));
    EXPECT_TRUE(HitFileChanged(hits, hits.Hits()[0]));
    EXPECT_FALSE(HitFileChanged(hits, hits.Hits()[1]));
    std::filesystem::remove(folder.Path() + "/u.txt");
    EXPECT_TRUE(HitFileChanged(hits, hits.Hits()[1]));
}

TEST(HitRecord, OnlyTheHitsLinesOfTheResultLeadToAHit) {
    TempFolder folder;
    folder.Write("a.txt", "a\n");
    folder.Write("b.txt", "ba\n");
    const ResultHits hits = GrepHits(folder, "a");
    ASSERT_EQ(hits.Size(), 2u);
    // Each file: the key's two header lines, a blank line and the file's line, then its hit.
    EXPECT_EQ(hits.Hits()[0].textLine, 4u);
    EXPECT_EQ(hits.Hits()[1].textLine, 9u);
    for (std::size_t line = 0; line < 12; ++line) {
        const ResultHit* hit = HitAtResultLine(hits, line);
        EXPECT_EQ(hit, line == 4 ? &hits.Hits()[0] : line == 9 ? &hits.Hits()[1] : nullptr) << line;
    }
}

// Where the search gives the record's offsets, the record is cut by them: a KWIC record whole,
// the lines around a GREP record; a CR before an LF is not seen, as the search did not see it.
TEST(HitRecord, OffsetsCutTheRecordAndMarkTheMatch) {
    const std::string file = "<1>one\r\ntwo/<2>three four\r\nfive/";
    const CharCode codes[] = {'t', 'h', 'r', 'e', 'e'};
    const struct {
        ResultKind kind;
        std::uint64_t recordBegin, recordEnd, hitBegin, hitEnd;
        const char* marked;
    } cases[] = {
        {ResultKind::Kwic, 0, 11, 3, 6, "<1>[one]\ntwo"},
        {ResultKind::Kwic, 12, 31, 15, 20, "<2>[three] four\nfive"},
        {ResultKind::Kwic, 12, 31, 27, 31, "<2>three four\n[five]"},
        {ResultKind::Grep, 15, 20, 15, 20, "two/<2>[three] four"},
    };
    for (const auto& c : cases) {
        ResultHits hits(c.kind);
        const std::string forms[] = {"x"};
        hits.OnKey(forms);
        hits.OnFileStart("/f.txt", TextEncoding::Cp932);
        SearchHit hit;
        hit.record = codes;
        hit.where.headLength = 1;
        hit.firstInRecord = true;
        hit.recordBegin = c.recordBegin;
        hit.recordEnd = c.recordEnd;
        hit.hitBegin = c.hitBegin;
        hit.hitEnd = c.hitEnd;
        hits.OnHit(hit);
        const std::optional<HitRecord> record = CutHitRecord(hits, hits.Hits()[0], file);
        ASSERT_TRUE(record) << c.marked;
        EXPECT_EQ(Marked(*record), c.marked);
        EXPECT_EQ(record->path, "/f.txt");
        // A file shorter than the record.
        EXPECT_FALSE(CutHitRecord(hits, hits.Hits()[0], file.substr(0, c.recordEnd - 1))) << c.marked;
    }
}

// The record of a hit in a file whose text a decoder makes, read back through the same decoder:
// the same record, the same match, as of the same text as plain CP932.
// A search that read the notation has its records read back the same way.
TEST(HitRecord, ARecordOfASearchThatReadAozoraNotationIsReadAsItRead) {
    TempFolder folder;
    const std::string path = folder.Write("aozora.txt", Sj("［＃５字下げ］一［＃「一」は見出し］\r\n春《はる》の風｜東京《とうきょう》\r\n"));
    ResultHits hits(ResultKind::Kwic);
    hits.SetAozoraNotation(true);
    SearchSettings settings = KwicSettings(Sj("の風東"));
    settings.AozoraNotation = 1;
    RecordedMessages messages;
    KwicSearch(hits, messages).SearchKwicFile(settings, path);
    ASSERT_EQ(hits.Size(), 1u);
    const std::optional<HitRecord> record = ReadHitRecord(hits, hits.Hits()[0]);
    ASSERT_TRUE(record);
    EXPECT_EQ(Marked(*record), Sj("一\n春[の風東]京\n"));
}

TEST(HitRecord, ARecordIsReadBackThroughTheDecoderOfItsFile) {
    std::vector<std::string> texts;
    for (const char* name : {"yumejuya_799_ruby_6024.txt", "db/yumejuya.db"}) {
        std::ifstream in(CorpusPath(name), std::ios::binary);
        texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::mt19937 random(3);
    const std::vector<std::string> pieces = {"a", "b", " ", "\r", "\n", "\r\n", Sj("女"), Sj("ソ"), Sj("【"), Sj("】"),
                                             "\x82\r\n", "\x1A"};
    for (int round = 0; round < 30; ++round) {
        std::string text;
        for (std::size_t n = random() % 100; n > 0; --n) text += pieces[random() % pieces.size()];
        texts.push_back(text);
    }
    const SearchSettings settings = KwicSettings(Sj("女"));
    TempFolder folder;
    for (const std::string& cp932 : texts) {
        const std::string plainPath = folder.Write("plain.txt", cp932);
        const std::string doubledPath = folder.Write("doubled.txt", DoubledAscii(cp932));
        for (const ResultKind kind : {ResultKind::Kwic, ResultKind::Grep}) {
            SCOPED_TRACE(testing::Message() << (kind == ResultKind::Kwic ? "KWIC" : "GREP") << ", text "
                                            << testing::PrintToString(cp932.substr(0, 200)));
            ResultHits plain(kind), doubled(kind);
            RecordedMessages messages;
            if (kind == ResultKind::Kwic) {
                KwicSearch(plain, messages).SearchKwicFile(settings, plainPath);
                KwicSearch(doubled, messages, KwicSearch::kReadBufferSize, DoubledAsciiDecoder::Make)
                    .SearchKwicFile(settings, doubledPath);
            } else {
                GrepSearch(plain, messages).GrepFile(settings, plainPath);
                GrepSearch(doubled, messages, GrepSearch::kReadBufferSize, DoubledAsciiDecoder::Make)
                    .GrepFile(settings, doubledPath);
            }
            ASSERT_EQ(doubled.Size(), plain.Size());
            for (std::size_t i = 0; i < plain.Size(); ++i) {
                const std::optional<HitRecord> expected = ReadHitRecord(plain, plain.Hits()[i]);
                const std::optional<HitRecord> record =
                    ReadHitRecord(doubled, doubled.Hits()[i], DoubledAsciiDecoder::Make);
                ASSERT_TRUE(expected && record) << i;
                EXPECT_EQ(Marked(*record), Marked(*expected)) << i;
                EXPECT_EQ(record->firstLine, expected->firstLine) << i;
                EXPECT_EQ(record->lastLine, expected->lastLine) << i;
                EXPECT_EQ(record->path, doubledPath) << i;
            }
        }
    }
}

// The record of a hit in a file of another encoding is read back in the encoding the search
// read the file in, whatever the setting is now.
TEST(HitRecord, ARecordIsReadBackInTheEncodingOfItsFile) {
    TempFolder folder;
    folder.Write("a.txt", "x\r\n" + Sj("国の国") + "a\r\n");
    folder.Write("b.txt", "\xEF\xBB\xBFx\r\n\xe5\x9b\xbd\xe3\x81\xae\xe5\x9b\xbd" "a\r\n");
    folder.Write("c.txt", std::string("\xFE\xFF\0x\0\r\0\n\x56\xfd\x30\x6e\x56\xfd\0a\0\r\0\n", 20));
    const ResultHits hits = GrepHits(folder, Sj("国"), "auto");
    ASSERT_EQ(hits.Size(), 6u);
    for (std::size_t i = 0; i < hits.Size(); ++i) {
        const std::optional<HitRecord> record = ReadHitRecord(hits, hits.Hits()[i]);
        ASSERT_TRUE(record) << i;
        EXPECT_EQ(Marked(*record), i % 2 == 0 ? Sj("[国]の国a") : Sj("国の[国]a")) << i;
        EXPECT_EQ(record->firstLine, 2u) << i;
    }
    EXPECT_EQ(hits.FileEncodings(),
              (std::vector<TextEncoding>{TextEncoding::Cp932, TextEncoding::Utf8, TextEncoding::Utf16Be}));
}

}  // namespace

namespace {

// Read back from the file, a hit's record is the one cut from the file's whole bytes: records at
// a GREP delimiter inside lines (the lines around them shown whole), CR LF and lone CRs, an end
// mark after the last record, lines longer than a step of the reading.
TEST(HitRecord, ARecordReadFromItsBytesIsTheOneCutFromTheWholeFile) {
    std::mt19937 random(26);
    const std::vector<std::string> pieces = {"a", "b", "/", "\r\n", "\n", "\r", Sj("国"), std::string(70000, 'x')};
    TempFolder folder;
    for (int round = 0; round < 40; ++round) {
        std::string text;
        for (std::size_t n = 1 + random() % 40; n > 0; --n) text += pieces[random() % (pieces.size() - (round % 2))];
        if (round % 5 == 0) text += "\x1A" "a\nb";
        const std::string path = folder.Write("t.txt", text);
        for (const ResultKind kind : {ResultKind::Kwic, ResultKind::Grep}) {
            SearchSettings settings = KwicSettings("a");
            settings.Delimiter = "/";
            settings.ItaijiPath = folder.Write("v.tab", "");
            settings.GrepDelimiter = "/";
            settings.UseGrepDelimiter = round % 3 == 0 ? 1 : 0;
            ResultHits hits(kind);
            RecordedMessages messages;
            if (kind == ResultKind::Kwic) {
                KwicSearch(hits, messages).SearchKwicFile(settings, path);
            } else {
                GrepSearch(hits, messages).GrepFile(settings, path);
            }
            for (const ResultHit& hit : hits.Hits()) {
                const std::optional<HitRecord> whole = CutHitRecord(hits, hit, std::string_view(text));
                const std::optional<HitRecord> read = ReadHitRecord(hits, hit);
                ASSERT_TRUE(whole && read) << round;
                EXPECT_EQ(Marked(*read), Marked(*whole)) << round << (kind == ResultKind::Kwic ? " KWIC" : " GREP");
            }
        }
    }
}

// Only the record's bytes are read: a record at the end of a file of 256 MiB that is all hole,
// the line it is in starting two steps of the reading before it.
TEST(HitRecord, OnlyTheRecordsBytesAreRead) {
    TempFolder folder;
    const std::string path = folder.Write("big.txt", "");
    constexpr std::uint64_t kHole = std::uint64_t{256} << 20;
    std::filesystem::resize_file(path, kHole);
    {
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out << "\n" << std::string(140000, 'x') << "/one a two/\r\n";
    }
    ResultHits hits(ResultKind::Grep);
    const std::string forms[] = {"a"};
    hits.OnKey(forms);
    hits.OnFileStart(path, TextEncoding::Cp932);
    SearchHit hit;
    const CharCode codes[] = {'a'};
    hit.record = codes;
    hit.where.headLength = 1;
    hit.firstInRecord = true;
    hit.firstLine = hit.lastLine = 2;
    hit.recordBegin = kHole + 1 + 140001;
    hit.recordEnd = hit.recordBegin + 9;
    hit.hitBegin = hit.recordBegin + 4;
    hit.hitEnd = hit.hitBegin + 1;
    hits.OnHit(hit);
    const std::optional<HitRecord> record = ReadHitRecord(hits, hits.Hits()[0]);
    ASSERT_TRUE(record);
    EXPECT_EQ(Marked(*record), std::string(140000, 'x') + "/one [a] two/");
}

}  // namespace
