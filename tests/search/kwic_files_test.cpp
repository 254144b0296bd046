// The KWIC search of many files: its result is the key header, then for each file in byte order
// of the names a line naming it and the hit lines of the KWIC search of that file alone; the
// files it cannot search are named one by one, and the others searched.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <set>

#include "platform/native_path.h"
#include "results/hit_order.h"
#include "results/kwic_text_printer.h"
#include "results/result_hits.h"
#include "results/search_events_tee.h"
#include "search/kwic_files_command.h"
#include "test_support.h"
#include "texts/cp932_texts.h"

namespace {

// What one run of the command leaves behind: the printed result and the messages in the order they
// were shown.
struct KwicRun {
    std::string text;
    std::vector<ShownMessage> messages;
};

SearchSettings FolderSettings(const TempFolder& folder, const std::string& key) {
    SearchSettings settings = KwicSettings(key);
    settings.SearchPath = folder.Path();
    settings.FilePattern = "*.txt";
    // An empty variant file is named so that no message about a missing one gets into the messages
    // under test. Its ending keeps it out of "*.txt", so it is not searched itself.
    settings.ItaijiPath = folder.Write("itaiji.tab", "");
    return settings;
}

// workers: 1, one file after the other; more, the files at once.
KwicRun RunKwicFiles(const SearchSettings& settings, ResultHits* hits = nullptr, std::size_t workers = 4) {
    KwicRun run;
    TextSink sink;
    KwicTextPrinter printer(sink);
    // The printer and the hits must agree on the file lines: the printer writes them here, and
    // SetFileLines below has the hits reckon with them. Otherwise textLine would not point at the
    // right line of the printed text.
    printer.NameFiles(true);
    SearchEventsTee events{&printer};
    if (hits) {
        hits->SetFileLines(true);
        events.Add(*hits);
    }
    RecordedMessages messages;
    KwicSearch search(events, messages);
    EXPECT_TRUE(RunKwicFilesCommand(settings, search, messages, workers));
    return {sink.text, messages.shown};
}

// The result text of the KWIC search of one file, its key header apart.
std::pair<std::string, std::string> KwicOfFile(const SearchSettings& settings, const std::string& path) {
    TextSink sink;
    KwicTextPrinter printer(sink);
    RecordedMessages messages;
    KwicSearch(printer, messages).SearchKwicFile(settings, path);
    EXPECT_TRUE(messages.shown.empty());
    // The key header is three lines long, so the cut comes after the third CRLF. The second part
    // is empty for a file without hits.
    std::size_t header = 0;
    for (int line = 0; line < 3; ++line) header = sink.text.find("\r\n", header) + 2;
    return {sink.text.substr(0, header), sink.text.substr(header)};
}

// The key header, then each file's line and the hit lines of its own search.
std::string ConcatenatedKwic(const SearchSettings& settings, const std::string& folder, std::vector<std::string> names) {
    // The names are a copy, so callers may list them in any order. std::string compares chars as
    // unsigned bytes, which is the byte order the command's files are expected in.
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names) {
        const std::string path = folder + kPathSeparator + name;
        const auto [header, lines] = KwicOfFile(settings, path);
        // The header stands once, taken from the first file. A file's line is added even when the
        // file has no hits.
        if (text.empty()) text = header;
        text += std::string(texts::kGrepFileOpen) + path + std::string(texts::kGrepFileClose) + "\r\n" + lines;
    }
    return text;
}

// Compares the command with a plain loop over single-file searches, for one to four workers. The
// seed is fixed, so a failing round comes back with the same folder, and the trace names it.
TEST(KwicFiles, IsTheConcatenationOfTheSearchOfEachFileOnRandomFolders) {
    std::mt19937 random(31);
    const std::vector<std::string> pieces = {"a", "b", "\r\n", Sj("【一】"), Sj("【二・三】"), Sj("国"), Sj("《くに》"),
                                             Sj("の"), Sj("　"), "\x82"};
    const std::vector<std::string> keys = {Sj("国"), Sj("国の"), "a", Sj("国？b"), Sj("の")};
    for (int round = 0; round < 40; ++round) {
        TempFolder folder;
        std::vector<std::string> names;
        for (std::size_t files = random() % 6; files > 0; --files) {
            std::string name;
            for (std::size_t n = 1 + random() % 4; n > 0; --n) name += static_cast<char>('a' + random() % 3);
            name += ".txt";
            // Names of one to four letters out of a, b and c often repeat. A second write would
            // replace the first file while the name stood twice in the list, so the draw is
            // skipped and the folder just has fewer files.
            if (std::find(names.begin(), names.end(), name) != names.end()) continue;
            std::string text;
            for (std::size_t n = random() % 80; n > 0; --n) text += pieces[random() % pieces.size()];
            folder.Write(name, text);
            names.push_back(name);
        }
        // Holds a hit for several of the keys but does not match "*.txt", so a search that ignored
        // the pattern would show extra lines.
        folder.Write("other.db", Sj("【一】国"));
        SearchSettings settings = FolderSettings(folder, keys[random() % keys.size()]);
        settings.AozoraNotation = random() % 2;
        const std::size_t workers = 1 + random() % 4;
        SCOPED_TRACE(testing::Message() << "round " << round << ", workers " << workers);
        const KwicRun run = RunKwicFiles(settings, nullptr, workers);
        EXPECT_TRUE(run.messages.empty());
        if (names.empty()) {
            // With no file to search, the key header alone is expected. It is taken from the
            // search of an empty file, which is written only after the run and so cannot have been
            // part of it.
            EXPECT_EQ(run.text, KwicOfFile(settings, folder.Write("none", "")).first);
        } else {
            EXPECT_EQ(run.text, ConcatenatedKwic(settings, folder.Path(), names));
        }
        // EXPECT does not end the test; stopping here keeps one failure from being repeated by the
        // rounds that follow.
        if (HasFailure()) return;
    }
}

TEST(KwicFiles, IsTheConcatenationOfTheSearchOfEachFileOnTheCorpus) {
    TempFolder folder;
    std::vector<std::string> names;
    for (const char* name : {"yumejuya_799_ruby_6024.txt", "aketsukiyo_55659_ruby_51157.txt",
                             "kumonoito_92_ruby_164.txt", "gaiji-sample.txt"}) {
        // Binary mode keeps the CRLFs and any 0x1A as they are on every platform, so the copy has
        // the bytes of the corpus file.
        std::ifstream in(CorpusPath(name), std::ios::binary);
        folder.Write(name, std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
        names.push_back(name);
    }
    for (const char* key : {"夕方", "の", "女？た"}) {
        for (const int notation : {0, 1}) {
            SearchSettings settings = FolderSettings(folder, Sj(key));
            settings.Delimiter = Sj("。");
            settings.AozoraNotation = notation;
            // Worked out once per key and notation, then compared with the runs of one and of
            // three workers, which must not differ from each other either.
            const std::string expected = ConcatenatedKwic(settings, folder.Path(), names);
            for (const std::size_t workers : {std::size_t{1}, std::size_t{3}}) {
                EXPECT_EQ(RunKwicFiles(settings, nullptr, workers).text, expected) << key << ", workers " << workers;
            }
        }
    }
}

// A sorted result of many files is each file's sorted result under its line, the files in
// their order, and each hit's lines are where the sorted text has them.
TEST(KwicFiles, ASortKeepsEachFilesHitsUnderItsLine) {
    std::mt19937 random(37);
    for (int round = 0; round < 20; ++round) {
        TempFolder folder;
        std::vector<std::string> names;
        for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"}) {
            std::string text;
            // Each piece holds one 国, followed by は or directly by a letter from a to e, so
            // contexts both differ and repeat. A file may get no piece at all; its line must then
            // still stand in the sorted text.
            for (std::size_t n = random() % 12; n > 0; --n) {
                text += Sj(random() % 2 ? "【一】国は" : "【二】山と国") + std::string(1, static_cast<char>('a' + random() % 5));
            }
            folder.Write(name, text);
            names.push_back(name);
        }
        const SearchSettings settings = FolderSettings(folder, Sj(random() % 3 ? "国" : "国？と"));
        for (const HitOrder order : {HitOrder::Right, HitOrder::Left, HitOrder::Location}) {
            ResultHits hits(ResultKind::Kwic);
            const KwicRun run = RunKwicFiles(settings, &hits);
            // The hits' textLine values are checked against the sorted text further down, so this
            // call has to come before those checks.
            const std::string sorted = SortResult(hits, run.text, order);
            std::string expected;
            for (const std::string& name : names) {
                const std::string path = folder.Path() + kPathSeparator + name;
                // The single-file search names no file and its hits count no file lines. Its
                // sorted text is thus header and hit lines only, and cutting off the header's
                // length leaves what belongs under the file's line.
                ResultHits fileHits(ResultKind::Kwic);
                TextSink sink;
                KwicTextPrinter printer(sink);
                SearchEventsTee events{&printer, &fileHits};
                RecordedMessages messages;
                KwicSearch(events, messages).SearchKwicFile(settings, path);
                const std::string fileSorted = SortResult(fileHits, sink.text, order);
                const auto [header, lines] = KwicOfFile(settings, path);
                if (expected.empty()) expected = header;
                expected += std::string(texts::kGrepFileOpen) + path + std::string(texts::kGrepFileClose) + "\r\n" +
                            fileSorted.substr(header.size());
            }
            ASSERT_EQ(sorted, expected) << "round " << round;
            std::vector<std::string> lines;
            for (std::size_t end, at = 0; (end = sorted.find("\r\n", at)) != std::string::npos; at = end + 2) {
                lines.push_back(sorted.substr(at, end - at));
            }
            for (const ResultHit& hit : hits.Hits()) {
                ASSERT_LT(hit.textLine, lines.size());
                // Both keys begin with 国, two bytes in CP932, so the first two bytes of the match
                // are looked for in the hit's line. The rest of a 国？と match is not checked.
                EXPECT_NE(lines[hit.textLine].find(std::string(hits.Matched(hit)).substr(0, 2)), std::string::npos);
            }
        }
    }
}

// Each hit's lines of the result are found again from them, across the files' lines.
TEST(KwicFiles, EachHitKnowsItsLineAndItsFile) {
    TempFolder folder;
    folder.Write("a.txt", Sj("【一】国と国"));
    folder.Write("b.txt", Sj("【二】山"));
    folder.Write("c.txt", Sj("【三】国"));
    ResultHits hits(ResultKind::Kwic);
    const KwicRun run = RunKwicFiles(FolderSettings(folder, Sj("国")), &hits);
    ASSERT_EQ(hits.Size(), 3u);
    // b.txt has no hit but still counts as a file, so the hit in c.txt has file index 2 and not 1.
    EXPECT_EQ(hits.Files().size(), 3u);
    std::vector<std::string> lines;
    for (std::size_t end, at = 0; (end = run.text.find("\r\n", at)) != std::string::npos; at = end + 2) {
        lines.push_back(run.text.substr(at, end - at));
    }
    // The lines of b.txt and c.txt both stand between the hits of a.txt and that of c.txt; a
    // textLine that missed either would point at a line without ［国］.
    const std::size_t files[] = {0, 0, 2};
    for (std::size_t i = 0; i < hits.Size(); ++i) {
        const ResultHit& hit = hits.Hits()[i];
        EXPECT_EQ(hit.file, files[i]);
        ASSERT_LT(hit.textLine, lines.size());
        EXPECT_NE(lines[hit.textLine].find(Sj("［国］")), std::string::npos) << lines[hit.textLine];
    }
}

TEST(KwicFiles, NamesTheFilesItCannotSearchAndGoesOn) {
    TempFolder folder;
    folder.Write("a.txt", Sj("【一】国"));
    folder.Write("\xF0\x9F\x98\x80.txt", Sj("【二】国"));  // no CP932 name
    std::vector<std::string> searched = {"a.txt"};
#ifndef _WIN32
    // Root reads files whatever their mode, so for root the unreadable file is not made, and its
    // message is not expected below either.
    if (geteuid() != 0) {
        chmod(folder.Write("b.txt", Sj("【三】国")).c_str(), 0);
    }
#endif
    folder.Write("c.txt", Sj("【四】国"));
    searched.push_back("c.txt");
    const SearchSettings settings = FolderSettings(folder, Sj("国"));
    const KwicRun run = RunKwicFiles(settings);
    EXPECT_EQ(run.text, ConcatenatedKwic(settings, folder.Path(), searched));
    // One worker must show the same messages in the same order as the four that RunKwicFiles uses
    // by default.
    EXPECT_EQ(RunKwicFiles(settings, nullptr, 1).messages, run.messages);
    // The name that CP932 cannot hold comes first, although its 0xF0 sorts after "b", and is given
    // with its bytes escaped and without the folder. The unreadable file follows with its full
    // path.
    std::vector<ShownMessage> expected = {
        {std::string(texts::kCaptionError), std::string(texts::kMsgUnconvertibleFileName) + "\\xF0\\x9F\\x98\\x80.txt"}};
#ifndef _WIN32
    if (geteuid() != 0) {
        expected.push_back({std::string(texts::kCaptionError),
                            std::string(texts::kMsgSearchFileErrorOf) + folder.Path() + kPathSeparator + "b.txt"});
    }
#endif
    EXPECT_EQ(run.messages, expected);
}

// With an empty pattern the false return is the only sign that nothing was searched: no message is
// shown.
TEST(KwicFiles, AFieldThatNamesNoFileIsNoSearch) {
    SearchSettings settings;
    settings.FilePattern = "";
    TextSink sink;
    KwicTextPrinter printer(sink);
    RecordedMessages messages;
    KwicSearch search(printer, messages);
    EXPECT_FALSE(RunKwicFilesCommand(settings, search, messages));
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
