// The outputs written as the search goes (the export's rows, the hit tables, the counts) against
// the same outputs made of the hits kept whole, on random texts and on the corpus.
#include <gtest/gtest.h>

#include <random>

#include "results/hit_counter.h"
#include "results/hit_export.h"
#include "results/hit_row_stream.h"
#include "results/hit_table_counter.h"
#include "results/result_charts.h"
#include "results/search_events_tee.h"
#include "search/kwic_files_command.h"
#include "tests/common/run_search.h"
#include "tests/search/test_support.h"

namespace {

// One streamed export and the bytes it has written so far. The stream's callback refers back to
// this object, so the object must stay where it is once the stream is made.
struct StreamedExport {
    ExportFormat format;
    ExportEncoding encoding;
    std::string bytes;
    std::unique_ptr<HitRowStream> stream;
};

// Holds the settings, the kept hits and the counter across all the searches of a test. Each search
// is compared by itself, so the hits and the counter both have to start afresh with every search.
class StreamedOutputsTest : public testing::Test {
protected:
    // Searches with the hits kept and every streamed output beside them, then compares.
    // allFiles: a KWIC of every file the settings' pattern names, counted by file.
    void SearchAndCompare(ResultKind kind, const std::string& what, bool allFiles = false) {
        hits.SetKind(kind);
        hits.SetFileLines(allFiles);
        SearchEventsTee tee{&hits, &counter};
        // The location end mark and the regular expression setting are taken here, before the
        // search, so the settings must be complete when this is called.
        HitTableCounter tables(LocationEndMark(settings), settings.RegularExpression == 1, allFiles);
        tee.Add(tables);
        std::vector<StreamedExport> exports;
        for (const ExportFormat format : {ExportFormat::Tsv, ExportFormat::Csv, ExportFormat::Jsonl}) {
            for (const ExportEncoding encoding : {ExportEncoding::Utf8, ExportEncoding::Cp932}) {
                exports.push_back({format, encoding, {}, nullptr});
            }
        }
        // The streams are made only after all six entries are in the vector. Each callback holds a
        // reference to its entry, and a later push_back could move the entries and leave that
        // reference dangling.
        for (StreamedExport& e : exports) {
            e.stream = std::make_unique<HitRowStream>(e.format, e.encoding, [&e](std::string_view bytes) {
                e.bytes.append(bytes);
                return true;
            });
            tee.Add(*e.stream);
        }
        if (allFiles) {
            KwicSearch search(tee, messages);
            EXPECT_TRUE(RunKwicFilesCommand(settings, search, messages)) << what;
        } else {
            RunSearch(kind, settings, tee, messages);
        }
        // Compared with EXPECT_TRUE on ==, so a mismatch names the format and encoding and does
        // not print both exports whole.
        for (const StreamedExport& e : exports) {
            EXPECT_TRUE(e.bytes == ExportHits(hits, e.format, e.encoding))
                << what << ": format " << static_cast<int>(e.format) << ", encoding " << static_cast<int>(e.encoding);
        }
        const HitTables kept = TabulateResult(hits, settings);
        EXPECT_EQ(FormTableRows(tables.Tables()), FormTableRows(kept)) << what;
        EXPECT_EQ(LocationTableRows(tables.Tables()), LocationTableRows(kept)) << what;
        EXPECT_EQ(FileTableRows(tables.Tables()), FileTableRows(kept)) << what;
        // The tables are divided by file only for a KWIC of all files; in the other searches their
        // file list must be empty even though hits has files.
        EXPECT_EQ(kept.ByFile(), allFiles) << what;
        EXPECT_EQ(kept.Files().size(), allFiles ? hits.Files().size() : 0u) << what;
        EXPECT_EQ(counter.Hits(), hits.Size()) << what;
        EXPECT_EQ(counter.Files(), hits.Files().size()) << what;
        EXPECT_EQ(counter.FilesWithHits(), hits.FilesWithHits()) << what;
        // The running total lets a test demand a minimum at its end, as comparing empty results
        // would prove little.
        comparedHits += hits.Size();
    }

    TempFolder folder;
    SearchSettings settings = KwicSettings(Sj("国"));
    RecordedMessages messages;
    ResultHits hits;
    HitCounter counter;
    std::size_t comparedHits = 0;
};

// Texts of the characters that matter: the key and its variant, the marks, the characters an
// export quotes or escapes, a user-defined code, line ends.
std::string RandomText(std::mt19937& random, std::size_t codes) {
    static const std::vector<std::string> pieces = {
        Sj("国"), Sj("國"), Sj("の"), Sj("【"), Sj("】"), Sj("・"), Sj("《"), Sj("》"), Sj("　"), " ",
        "\t", "\"", ",", "\\", "\r\n", "\n", "a", "\xF0\x40", "\xB1"};
    std::string text;
    for (std::size_t i = 0; i < codes; ++i) text += pieces[random() % pieces.size()];
    return text;
}

}  // namespace

TEST_F(StreamedOutputsTest, TheStreamedOutputsAreThoseOfTheKeptHitsOnRandomTexts) {
    settings.ItaijiPath = folder.Write("v.txt", Sj("国/國\n國/国\n"));
    // The fixed seed gives the same texts on every run.
    std::mt19937 random(26);
    for (int round = 0; round < 60; ++round) {
        const std::string text = RandomText(random, 20 + random() % 400);
        // Rounds take turns with a paired key, a single code and a two-code key. The file names
        // repeat every four rounds, so round 4 writes k0.txt again, and from round 3 on the
        // searches of k*.txt go over four files.
        settings.SearchString = round % 3 == 0 ? Sj("国？の") : round % 3 == 1 ? Sj("国") : Sj("の国");
        settings.FilePattern = folder.Write("k" + std::to_string(round % 4) + ".txt", text);
        SearchAndCompare(ResultKind::Kwic, "KWIC, round " + std::to_string(round));
        settings.SearchPath = folder.Path();
        // The KWIC search above took one file by its full path; from here the pattern is matched
        // in SearchPath, for GREP and then for KWIC of all files.
        settings.FilePattern = "k*.txt";
        SearchAndCompare(ResultKind::Grep, "GREP, round " + std::to_string(round));
        SearchAndCompare(ResultKind::Kwic, "KWIC of all files, round " + std::to_string(round), true);
    }
    EXPECT_GT(comparedHits, 1'000u);
}

TEST_F(StreamedOutputsTest, TheStreamedOutputsAreThoseOfTheKeptHitsOnTheCorpus) {
    settings.ItaijiPath = CorpusPath("itaiji.txt");
    for (const char* key : {"の", "国", "夕方", "春？足"}) {
        settings.SearchString = Sj(key);
        for (const char* file : {"db/aketsukiyo.db", "db/yumejuya.db", "kumonoito_92_ruby_164.txt"}) {
            // Set anew for each file, since the searches after this loop leave the pattern at
            // *.txt for the next key.
            settings.FilePattern = CorpusPath(file);
            SearchAndCompare(ResultKind::Kwic, std::string(key) + " in " + file);
        }
        settings.SearchPath = CorpusPath("");
        settings.FilePattern = "*.txt";
        SearchAndCompare(ResultKind::Grep, std::string(key) + " in *.txt");
        SearchAndCompare(ResultKind::Kwic, std::string(key) + " in all *.txt", true);
    }
    EXPECT_GT(comparedHits, 2'000u);
}
