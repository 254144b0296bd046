// The sort in bounded memory: with a budget so small that it goes to many runs in its temporary
// file, the same order as a sort in memory, for entries and for whole sorted outputs; the
// temporary file never has a name, so nothing is left of it.
#include "results/hit_sorter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "results/hit_export.h"
#include "results/hit_row_stream.h"
#include "results/kwic_text_printer.h"
#include "results/search_events_tee.h"
#include "results/sorted_output.h"
#include "search/kwic_search.h"
#include "tests/common/environment.h"
#include "tests/search/test_support.h"

namespace {

class HitSorterTest : public testing::Test {
protected:
    void SetUp() override { SetTemporaryFolder(scratch.Path().c_str()); }
    void TearDown() override { SetTemporaryFolder(nullptr); }

    TempFolder scratch;
    TempFolder folder;  // made before TMPDIR names scratch
};

struct Entry {
    std::string key;
    std::uint64_t place;
    std::string bytes;
};

}  // namespace

TEST_F(HitSorterTest, ASortOfManyRunsIsTheSortInMemory) {
    std::mt19937 random(4);
    for (const std::size_t budget : {std::size_t{1}, std::size_t{300}, std::size_t{5000}, HitSorter::kBudget}) {
        std::vector<Entry> entries;
        HitSorter sorter(budget);
        for (std::uint64_t place = 0; place < 3000; ++place) {
            // Few distinct keys, so that ties are many, short and longer than the words an entry
            // keeps of its key, ending in zeros or not; bytes of any value.
            constexpr std::size_t kSizes[] = {0, 1, 3, 8, 31, 32, 33, 40};
            std::string key(kSizes[random() % std::size(kSizes)], 'a');
            for (std::size_t at = key.size() > 2 ? key.size() - 2 : 0; at < key.size(); ++at) {
                key[at] = "\x81\x82\x00\xFF"[random() % 4];
            }
            std::string bytes(random() % 40, '\0');
            for (char& c : bytes) c = static_cast<char>(random());
            ASSERT_TRUE(sorter.Add(key, place, bytes));
            entries.push_back({key, place, bytes});
        }
        EXPECT_EQ(sorter.Runs() > 1, budget < HitSorter::kBudget) << budget;
#ifndef _WIN32
        // The temporary file has no name, even while it is open.
        EXPECT_TRUE(std::filesystem::is_empty(scratch.Path()));
#endif
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
        std::vector<std::string> written;
        ASSERT_TRUE(sorter.WriteInOrder([&](std::string_view bytes) {
            written.emplace_back(bytes);
            return true;
        })) << sorter.Problem();
        ASSERT_EQ(written.size(), entries.size()) << budget;
        for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(written[i], entries[i].bytes) << budget << ", " << i;
    }
}

TEST_F(HitSorterTest, AWriteRefusedEndsTheWritingAndATemporaryFileThatCannotBeMadeIsSaid) {
    HitSorter sorter(10);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(sorter.Add("k", 5 - i, std::string(20, 'a')));
    int writes = 0;
    EXPECT_FALSE(sorter.WriteInOrder([&](std::string_view) { return ++writes < 2; }));
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(sorter.Problem(), "");

    SetTemporaryFolder((scratch.Path() + "/missing").c_str());
    HitSorter failing(10);
    EXPECT_TRUE(failing.Add("a", 0, std::string(20, 'a')));
    EXPECT_FALSE(failing.Add("b", 1, std::string(20, 'b')));
    EXPECT_TRUE(failing.Problem().starts_with("no temporary file could be made"))
        << failing.Problem();
}

// The sorted KWIC result and export in a tiny budget against the result sorted as the window
// sorts it, on random texts and the corpus.
TEST_F(HitSorterTest, ASortedOutputIsTheResultSortedWhole) {
    SearchSettings settings = KwicSettings(Sj("国"));
    settings.ItaijiPath = folder.Write("v.txt", Sj("国/國\n國/国\n"));
    std::vector<std::string> files = {CorpusPath("db/aketsukiyo.db"), CorpusPath("db/yumejuya.db")};
    std::mt19937 random(8);
    const std::vector<std::string> pieces = {Sj("国"), Sj("國"), Sj("の"), Sj("【"), Sj("】"), Sj("・"), "a", "\xF0\x40", "\n"};
    for (int round = 0; round < 20; ++round) {
        std::string text;
        for (std::size_t n = random() % 800; n > 0; --n) text += pieces[random() % pieces.size()];
        files.push_back(folder.Write("r" + std::to_string(round) + ".txt", text));
    }
    std::size_t compared = 0;
    for (const std::string& file : files) {
        for (const HitOrder order : {HitOrder::Right, HitOrder::Left, HitOrder::Location}) {
            for (const char* key : {"国", "の", "国？の"}) {
                settings.SearchString = Sj(key);
                // Kept whole and sorted, as the window sorts.
                ResultHits hits(ResultKind::Kwic);
                std::string text;
                struct Collect final : ResultSink {
                    explicit Collect(std::string& into) : text(into) {}
                    bool AppendResultLine(std::string_view line) override {
                        text.append(line).append("\r\n");
                        return true;
                    }
                    std::string& text;
                } collect(text);
                KwicTextPrinter printer(collect);
                SearchEventsTee kept{&printer, &hits};
                RecordedMessages messages;
                KwicSearch(kept, messages).SearchKwicFile(settings, file);
                const std::string expectedText = SortResult(hits, text, order);
                const std::string expectedRows = ExportHits(hits, ExportFormat::Csv, ExportEncoding::Utf8);

                // Sorted as the command line sorts, in runs of a few hundred bytes.
                SortedOutput sortedText(order, 500);
                KwicTextPrinter sortedPrinter(sortedText.Lines());
                sortedText.SetOutput(sortedPrinter);
                SortedOutput sortedRows(order, 500);
                HitRowStream rows(ExportFormat::Csv, ExportEncoding::Utf8,
                                  [&](std::string_view bytes) { return sortedRows.WriteBytes(bytes); });
                sortedRows.SetOutput(rows);
                SearchEventsTee streamed{&sortedText, &sortedRows};
                KwicSearch(streamed, messages).SearchKwicFile(settings, file);
                std::string gotText;
                Collect collectSorted(gotText);
                ASSERT_TRUE(sortedText.WriteLinesTo(collectSorted)) << sortedText.Problem();
                std::string gotRows;
                ASSERT_TRUE(sortedRows.WriteBytesTo([&](std::string_view bytes) {
                    gotRows.append(bytes);
                    return true;
                }));
                EXPECT_TRUE(gotText == expectedText) << file << ", " << key << ", order " << static_cast<int>(order);
                EXPECT_TRUE(gotRows == expectedRows) << file << ", " << key << ", order " << static_cast<int>(order);
                compared += hits.Size();
            }
        }
    }
    EXPECT_GT(compared, 5'000u);
    EXPECT_TRUE(std::filesystem::is_empty(scratch.Path()));
}
