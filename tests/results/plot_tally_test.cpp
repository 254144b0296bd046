// The plot tallied as the search goes, its hits' places spilled to a temporary file, against the
// plot of the hits kept: per band, per form and pixel column, the same hits.
#include "results/plot_tally.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "results/result_charts.h"
#include "results/search_events_tee.h"
#include "search/kwic_search.h"
#include "tests/common/environment.h"
#include "tests/common/run_search.h"
#include "tests/search/test_support.h"

namespace {

DispersionLayout LayoutOf(const DispersionPlot& plot) {
    return DispersionLayout(plot, 960, [](std::string_view text) { return 7.0 * static_cast<double>(text.size()); });
}

struct Drawn {
    double x;
    std::size_t form, hit, hits;
    bool operator==(const Drawn&) const = default;
};

std::vector<std::vector<Drawn>> DrawnOf(const DispersionPlot& plot) {
    const DispersionLayout layout = LayoutOf(plot);
    std::vector<std::vector<Drawn>> bands;
    for (std::size_t band = 0; band < plot.bands.size(); ++band) {
        std::vector<Drawn>& drawn = bands.emplace_back();
        for (const auto& d : layout.DrawnStrokes(band)) drawn.push_back({d.x, d.stroke.form, d.stroke.hit, d.stroke.hits});
    }
    return bands;
}

class PlotTallyTest : public testing::Test {
protected:
    void SetUp() override { SetTemporaryFolder(scratch.Path().c_str()); }
    void TearDown() override { SetTemporaryFolder(nullptr); }

    // Searches with the hits kept and the tally beside them (spilling every few hits), and
    // compares what is drawn of each band.
    // A regular-expression key (regex) colours its hits by the texts they matched.
    void SearchAndCompare(ResultKind kind, const std::string& what, bool regex = false) {
        hits.SetKind(kind);
        hits.SetRegularExpression(regex);
        PlotTally tally(kind, regex, 7);
        SearchEventsTee tee{&hits, &tally};
        RunSearch(kind, settings, tee, messages, regex);
#ifndef _WIN32
        // The temporary file has no name, even while it is open.
        EXPECT_TRUE(std::filesystem::is_empty(scratch.Path())) << what;
#endif
        const std::optional<DispersionPlot> tallied = tally.Plot(LayoutOf);
        ASSERT_TRUE(tallied) << what << ": " << tally.Problem();
        const DispersionPlot kept = PlotResult(hits);
        ASSERT_EQ(tallied->bands.size(), kept.bands.size()) << what;
        for (std::size_t band = 0; band < kept.bands.size(); ++band) {
            EXPECT_EQ(tallied->bands[band].name, kept.bands[band].name) << what;
            EXPECT_EQ(tallied->bands[band].hits, kept.bands[band].hits) << what;
        }
        EXPECT_EQ(DrawnOf(*tallied), DrawnOf(kept)) << what;
        EXPECT_EQ(tallied->forms, kept.forms) << what;
        comparedHits += hits.Size();
    }

    TempFolder folder;
    TempFolder scratch;
    SearchSettings settings = KwicSettings(Sj("国"));
    RecordedMessages messages;
    ResultHits hits;
    std::size_t comparedHits = 0;
};

}  // namespace

// Few hits, spread or many on each pixel column, of one form or several.
TEST_F(PlotTallyTest, DrawsWhatThePlotOfTheKeptHitsDrawsOnRandomTexts) {
    settings.ItaijiPath = folder.Write("v.txt", Sj("国/國\n國/国\n"));
    std::mt19937 random(5);
    const std::vector<std::string> pieces = {Sj("国"), Sj("國"), Sj("の"), Sj("【"), "\n", "ab", std::string(300, 'x')};
    for (int round = 0; round < 40; ++round) {
        std::string text;
        for (std::size_t n = 1 + random() % (round % 2 ? 5000 : 60); n > 0; --n) text += pieces[random() % pieces.size()];
        const bool regex = round % 4 == 1;
        settings.SearchString = regex ? Sj("国[の國]?|【.") : round % 3 == 0 ? Sj("国？の") : Sj("国");
        settings.FilePattern = folder.Write("k" + std::to_string(round % 3) + ".txt", text);
        SearchAndCompare(ResultKind::Kwic, "KWIC, round " + std::to_string(round), regex);
        settings.SearchPath = folder.Path();
        settings.FilePattern = "k*.txt";
        SearchAndCompare(ResultKind::Grep, "GREP, round " + std::to_string(round), regex);
    }
    EXPECT_GT(comparedHits, 10'000u);
}

TEST_F(PlotTallyTest, DrawsWhatThePlotOfTheKeptHitsDrawsOnTheCorpus) {
    settings.ItaijiPath = CorpusPath("itaiji.txt");
    for (const char* key : {"の", "国", "春？足"}) {
        settings.SearchString = Sj(key);
        settings.FilePattern = CorpusPath("db/aketsukiyo.db");
        SearchAndCompare(ResultKind::Kwic, key);
        settings.SearchPath = CorpusPath("");
        settings.FilePattern = "*.txt";
        SearchAndCompare(ResultKind::Grep, std::string(key) + " in *.txt");
    }
}

// A temporary file that cannot be made is said to be so, and the search stops.
TEST_F(PlotTallyTest, ATemporaryFileThatCannotBeMadeIsSaid) {
    SetTemporaryFolder((scratch.Path() + "/missing").c_str());
    settings.ItaijiPath = folder.Write("v.txt", "");
    settings.FilePattern = folder.Write("k.txt", Sj("国国国国国国国国国国"));
    PlotTally tally(ResultKind::Kwic, false, 3);
    KwicSearch(tally, messages).SearchKwicFile(settings, settings.FilePattern);
    EXPECT_FALSE(tally.Plot(LayoutOf));
    EXPECT_TRUE(tally.Problem().starts_with("no temporary file could be made"))
        << tally.Problem();
}
