// The GREP reader against a plain model of its rules, code by code, on random files, and what
// the model cannot show: the stop of a full result and the records no buffer limits.
#include <gtest/gtest.h>

#include <random>
#include <span>

#include "search/find_hits.h"
#include "search/grep_search.h"
#include "results/grep_text_printer.h"
#include "results/key_header.h"
#include "texts/cp932_texts.h"
#include "test_support.h"

namespace {

// The result text the rules give for bytes, written with the engine's key and line layout.
std::string ModelResult(const SearchSettings& settings, const std::string& path, const std::string& bytes) {
    // The key forms, FindHits and the printer are the engine's own, so the comparison tests what
    // the reader adds: cutting the bytes into records, numbering lines and dropping blanks. An
    // error inside FindHits would show alike on both sides and pass unseen.
    TextSink sink;
    RecordedMessages messages;
    SearchKey key;
    key.PrepareSearchKey(settings, messages);
    WriteKeyHeader(key.KeyForms(), sink);
    sink.AppendResultLine("[File# " + path + "]");
    GrepTextPrinter printer(sink);

    CharCode delimiter = kLineFeedCode;
    if (settings.UseGrepDelimiter == 1 && !settings.GrepDelimiter.empty()) {
        const auto first = static_cast<unsigned char>(settings.GrepDelimiter[0]);
        const auto second = settings.GrepDelimiter.size() > 1 ? static_cast<unsigned char>(settings.GrepDelimiter[1]) : 0;
        // A first byte below 0x80 is the whole code and what follows it is ignored. Otherwise two
        // bytes are joined, so 81 40 gives 0x8140, and a lone 82 gives 0x8200.
        delimiter = first < 0x80 ? first : static_cast<CharCode>(first << 8 | second);
    }
    std::vector<CharCode> record;
    std::uint64_t line = 1, firstLine = 1;
    bool recordStart = true;
    auto match = [&] {
        // A zero code is kept behind the record for the matcher, while length and the span leave
        // it out. Taking the span before this push could leave it pointing at memory the vector
        // has given up.
        record.push_back(0);
        const std::size_t length = record.size() - 1;
        SearchHit hit;
        hit.record = std::span<const CharCode>(record.data(), length);
        hit.firstLine = firstLine;
        hit.lastLine = line;
        // Set once outside the loop over the forms, so only the first hit of the record carries
        // it, whichever form that hit belongs to.
        hit.firstInRecord = true;
        for (std::size_t form = 0; form < key.KeyFormCount(); ++form) {
            FindHits(key.Pattern(form), record.data(), length, [&](const Hit& where) {
                hit.form = form;
                hit.where = where;
                printer.OnHit(hit);
                hit.firstInRecord = false;
                return true;
            });
        }
        record.clear();
    };
    for (CharCode code : ModelCodes(bytes)) {
        if (recordStart) firstLine = line, recordStart = false;
        // Tested before the blanks, so a delimiter that is itself a blank still ends the record
        // when blanks are ignored.
        if (code == delimiter) {
            match();
            recordStart = true;
        } else if (code != kLineFeedCode &&
                   !(settings.IgnoreBlanks == 1 && (code == kSpaceCode || code == kIdeographicSpaceCode))) {
            // A line feed that is not the delimiter is left out, so the text on both sides of it
            // joins and a key can match across the line end.
            record.push_back(code);
        }
        if (code == kLineFeedCode) ++line;
    }
    // The last record needs no delimiter behind it. When the bytes end with one, this matches an
    // empty record.
    match();
    return sink.text;
}

TEST(GrepReaderModel, GivesTheHitsTheRulesGive) {
    // The seed is fixed and the raw numbers are used without a distribution, so a failing round
    // comes back in each run.
    std::mt19937 random(7);
    TempFolder folder;
    const std::string variants = folder.Write("v.txt", Sj("国/國\n"));
    // Among the pieces is a lone 82, a first byte that can take the start of the next piece as its
    // second byte and so shift where the codes after it begin.
    const std::vector<std::string> pieces = {"a", "b", "a", ";", Sj("／"), " ", "\x81\x40", "\n", "\r\n", "\r",
                                             "\x82", "\xB1", Sj("国"), Sj("國"), std::string(1, '\0')};
    const std::vector<std::string> keys = {"a", "ab", "aa", Sj("国"), Sj("国？b"), Sj("？a"), "", "\x82",
                                           "b a", Sj("国a"), Sj("a；")};
    const std::vector<std::string> delimiters = {"", ";", Sj("／"), "\n", "\x81\x40", "a", "\x82"};
    for (int round = 0; round < 600; ++round) {
        SearchSettings settings;
        settings.SearchString = keys[random() % keys.size()];
        settings.ItaijiPath = random() % 2 ? variants : "";
        settings.UseGrepDelimiter = random() % 3 == 0 ? 1 : 0;
        // Set in each round, also when UseGrepDelimiter is 0, where the reader has to ignore it
        // and cut at line feeds.
        settings.GrepDelimiter = delimiters[random() % delimiters.size()];
        settings.IgnoreBlanks = random() % 4 == 0 ? 1 : 0;
        // Pieces of text small enough to fall in every place of a record and of a read.
        const std::size_t readSize = std::vector<std::size_t>{1, 2, 5, 64, 1 << 20}[random() % 5];
        const std::size_t pieceCount = random() % 10 == 0 ? 20000 : random() % 200;
        std::string bytes;
        for (std::size_t n = 0; n < pieceCount; ++n) bytes += pieces[random() % pieces.size()];
        // The place may be anywhere from the start to the very end, also between the two bytes of
        // a code.
        if (random() % 10 == 0) bytes.insert(random() % (bytes.size() + 1), "\x1A");
        const std::string path = folder.Write("a.txt", bytes);

        TextSink sink;
        RecordedMessages messages;
        GrepTextPrinter printer(sink);
        GrepSearch search(printer, messages, readSize);
        ASSERT_EQ(search.GrepFile(settings, path), Flow::Go);
        ASSERT_EQ(sink.text, ModelResult(settings, path, bytes)) << "round " << round << ", read size " << readSize;
    }
}

TEST(GrepReaderModel, GivesTheHitsTheRulesGiveForManyForms) {
    // Keys of up to eight units with a variant each (256 forms): lines are passed over by the
    // needles the forms share, and every form is matched at once.
    std::mt19937 random(12);
    TempFolder folder;
    const std::string variants = folder.Write("v.txt", Sj("国/國\n学/學\n会/\n体/體體\n気/氣\nab/Q\n？/の\n"));
    const std::vector<std::string> pieces = {"a", "b", "Q", "\n", Sj("国"), Sj("國"), Sj("学"), Sj("學"), Sj("会"),
                                             Sj("体"), Sj("體"), Sj("気"), Sj("氣"), Sj("の"), "\x82", " "};
    const std::vector<std::string> keyPieces = {"ab", Sj("国"), Sj("学"), Sj("会"), Sj("体"), Sj("気"), Sj("の"), Sj("？")};
    for (int round = 0; round < 300; ++round) {
        SearchSettings settings;
        for (int n = 1 + random() % 8; n > 0; --n) settings.SearchString += keyPieces[random() % keyPieces.size()];
        settings.ItaijiPath = variants;
        std::string bytes;
        // Zero pieces are possible, so the empty file is covered too.
        for (int n = random() % 400; n > 0; --n) bytes += pieces[random() % pieces.size()];
        const std::string path = folder.Write("a.txt", bytes);

        TextSink sink;
        RecordedMessages messages;
        GrepTextPrinter printer(sink);
        // Reads of 3 bytes split two-byte codes and needles between one read and the next, while 1
        // << 20 takes any of these files in one read.
        GrepSearch search(printer, messages, std::vector<std::size_t>{3, 64, 1 << 20}[random() % 3]);
        ASSERT_EQ(search.GrepFile(settings, path), Flow::Go);
        ASSERT_EQ(sink.text, ModelResult(settings, path, bytes)) << "round " << round;
    }
}

TEST(GrepSearch, StopsAtOnceWhenTheResultIsFull) {
    TempFolder folder;
    const std::string path = folder.Write("a.txt", "x1\nx2\nx3\nx4\n");
    SearchSettings settings;
    settings.SearchString = "x";
    TextSink sink;
    sink.lineLimit = 4;  // the two header lines, the file line and one hit
    RecordedMessages messages;
    GrepTextPrinter printer(sink);
    GrepSearch search(printer, messages);
    EXPECT_EQ(search.GrepFile(settings, path), Flow::Fail);
    // Going on after the refusal would offer all four hits, seven lines in all.
    EXPECT_EQ(sink.lines, 5u);  // the line that was refused is the last one offered
}

TEST(GrepSearch, SearchesARecordLongerThanAnyBuffer) {
    TempFolder folder;
    // With reads of 4096 bytes this line spans more than twelve of them, and its key stands at the
    // very end, so it is found only if the whole record is kept together.
    std::string line(50'000, 'a');
    line += "key";
    const std::string path = folder.Write("a.txt", "short\n" + line + "\nend key\n");
    SearchSettings settings;
    settings.SearchString = "key";
    TextSink sink;
    RecordedMessages messages;
    GrepTextPrinter printer(sink);
    GrepSearch search(printer, messages, 4096);
    ASSERT_EQ(search.GrepFile(settings, path), Flow::Go);
    const std::string expectedLong = ("[Line#000002-000002] " + line).substr(0, GrepTextPrinter::kMaxLineBytes);
    // The long line is expected cut to the printer's limit, prefix included. The next line has to
    // follow directly with number 3, which shows that the reader's count and place survive the
    // long record.
    EXPECT_NE(sink.text.find(expectedLong + "\r\n[Line#000003-000003] end key\r\n"), std::string::npos);
}

TEST(GrepSearch, ARecordOfTheLargestSizeIsSearchedAndOneMoreCodeEndsItsFile) {
    TempFolder folder;
    constexpr std::size_t kMax = GrepSearch::kMaxRecordCodes;
    // Lines passed over, read whole within one read, read code by code, records at a delimiter.
    const struct {
        const char* about;
        std::string delimiter;
        int ignoreBlanks;
        // With kMax + 64 the whole file fits in one read: the longest is the record of kMax + 1
        // codes, two keys and two ends, kMax + 9 bytes.
        std::size_t readBufferSize;
    } cases[] = {
        {"lines passed over", "", 0, GrepSearch::kReadBufferSize},
        {"a line within one read", "", 0, kMax + 64},
        {"lines read code by code", "", 1, GrepSearch::kReadBufferSize},
        {"records at a delimiter", "|", 0, GrepSearch::kReadBufferSize},
    };
    for (const auto& c : cases) {
        SearchSettings settings;
        settings.SearchString = "key";
        settings.UseGrepDelimiter = c.delimiter.empty() ? 0 : 1;
        settings.GrepDelimiter = c.delimiter;
        settings.IgnoreBlanks = c.ignoreBlanks;
        const std::string end = c.delimiter.empty() ? "\n" : c.delimiter;
        for (const std::size_t codes : {kMax, kMax + 1}) {
            // The key takes the last three codes of the record, so a record cut short by even one
            // code would lose its hit.
            const std::string record = std::string(codes - 3, 'x') + "key";
            TextSink sink;
            RecordedMessages messages;
            GrepTextPrinter printer(sink);
            GrepSearch search(printer, messages, c.readBufferSize);
            // The file's search ends, and the command goes on with the next file.
            ASSERT_EQ(search.GrepFile(settings, folder.Write("a.txt", "key" + end + record + end + "key")), Flow::Go);
            std::size_t hits = 0;
            for (std::size_t at = 0; (at = sink.text.find("[Line#", at)) != std::string::npos; ++at) ++hits;
            const bool full = codes > kMax;
            // Up to the limit all three records give a hit. One code more, and only the "key"
            // before the long record is found: neither that record nor the "key" after it is
            // searched.
            EXPECT_EQ(hits, full ? 1u : 3u) << c.about << ", " << codes;
            std::vector<ShownMessage> expected = {{std::string(texts::kCaptionError), std::string(texts::kMsgVariantFileMissing)}};
            if (full) expected.push_back({std::string(texts::kCaptionGrep), std::string(texts::kMsgRecordBufferFull)});
            EXPECT_EQ(messages.shown, expected) << c.about << ", " << codes;
        }
    }
}

TEST(GrepSearch, FindsTheCorpusLinesThatHoldTheKey) {
    // Every line of a real text that holds the key, and only those, with its number.
    SearchSettings settings;
    settings.SearchString = Sj("夕方");
    TextSink sink;
    RecordedMessages messages;
    GrepTextPrinter printer(sink);
    GrepSearch search(printer, messages);
    const std::string path = CorpusPath("yumejuya_799_ruby_6024.txt");
    ASSERT_EQ(search.GrepFile(settings, path), Flow::Go);

    // The expected text is made without the engine, by a plain byte search in each line. A line
    // that holds the key several times is expected only once.
    std::ifstream file(path, std::ios::binary);
    std::string expected, line;
    for (int number = 1; std::getline(file, line); ++number) {
        // getline takes off the line feed but leaves the CR of a CR LF end, which would otherwise
        // stand in the expected text twice.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find(settings.SearchString) == std::string::npos) continue;
        char prefix[40];
        std::snprintf(prefix, sizeof prefix, "[Line#%06d-%06d] ", number, number);
        expected += (prefix + line).substr(0, GrepTextPrinter::kMaxLineBytes) + "\r\n";
    }
    // Without this, a corpus text that lacks the key would leave nothing to compare. The header
    // lines before the first hit are cut off below, as only the hits are built here.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(sink.text.substr(sink.text.find("[Line#")), expected);
}

}  // namespace
