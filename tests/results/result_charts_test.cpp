// The hit tables and the dispersion plot of a result the engines found, as the window and the
// command line take them from the hits kept beside the printer.
#include "results/result_charts.h"

#include <algorithm>
#include <numeric>

#include <gtest/gtest.h>

#include "search/grep_command.h"
#include "search/kwic_search.h"
#include "results/search_events_tee.h"
#include "tests/common/run_search.h"
#include "tests/search/test_support.h"

namespace {

// Records of a work in parts; the reading in 《》 is left out of the search.
constexpr const char* kWork = "【巻一・１】国の春、國の風。\n【巻一・２】国と国。\n【巻二・１】國。\n【序】国《国》\n";

class ResultChartsTest : public testing::Test {
protected:
    ResultChartsTest() {
        settings.SearchString = Sj("国");
        settings.ItaijiPath = folder.Write("v.txt", Sj("国/國\n國/国\n"));
        settings.Delimiter = settings.KwicPosStart = Sj("【");
        settings.KwicPosEnd = Sj("】");
        settings.ExceptStart = Sj("《");
        settings.ExceptEnd = Sj("》");
    }
    void Kwic(const std::string& name, const std::string& bytes) {
        hits.SetKind(ResultKind::Kwic);
        KwicSearch(hits, messages).SearchKwicFile(settings, folder.Write(name, bytes));
    }
    // The same with the key as a regular expression.
    void KwicRegex(const std::string& name, const std::string& bytes) {
        hits.SetKind(ResultKind::Kwic);
        hits.SetRegularExpression(true);
        settings.FilePattern = folder.Write(name, bytes);
        RunSearch(ResultKind::Kwic, settings, hits, messages, true);
    }
    void Grep(const std::string& pattern) {
        hits.SetKind(ResultKind::Grep);
        GrepSearch search(hits, messages);
        settings.SearchPath = folder.Path();
        settings.FilePattern = pattern;
        RunGrepCommand(settings, search, messages);
    }

    TempFolder folder;
    SearchSettings settings;
    RecordedMessages messages;
    ResultHits hits;
};

struct Row {
    std::string prefix;
    std::vector<std::size_t> hits;
    bool operator==(const Row&) const = default;
};

std::vector<Row> Rows(const HitTables& tables) {
    std::vector<Row> rows;
    for (const auto& row : tables.Locations()) rows.push_back({Cp932ToUtf8(row.prefix), row.hitsByForm});
    return rows;
}

TEST_F(ResultChartsTest, TheTablesCountEachFormInAllAndPerPartOfTheWork) {
    Kwic("k.db", Sj(kWork));
    const HitTables tables = TabulateResult(hits, settings);
    EXPECT_EQ(tables.Forms(), (std::vector<std::string>{Sj("国"), Sj("國")}));
    EXPECT_EQ(tables.HitsByForm(), (std::vector<std::size_t>{4, 2}));
    EXPECT_EQ(Rows(tables), (std::vector<Row>{{"【巻一】", {3, 1}}, {"【巻二】", {0, 1}}, {"【序】", {1, 0}}}));

    // A paired hit is one hit, though it has two lines; the 国 that ends its record is a plain
    // hit of the same form.
    settings.SearchString = Sj("国？春");
    Kwic("k.db", Sj(kWork));
    const HitTables paired = TabulateResult(hits, settings);
    EXPECT_EQ(paired.HitsByForm(), (std::vector<std::size_t>{2, 0}));
    EXPECT_EQ(Rows(paired), (std::vector<Row>{{"【巻一】", {1, 0}}, {"【序】", {1, 0}}}));
}

TEST_F(ResultChartsTest, ASortedResultHasTheSameTablesAndPlot) {
    Kwic("k.db", Sj(kWork));
    const HitTables before = TabulateResult(hits, settings);
    const DispersionPlot plotBefore = PlotResult(hits);
    std::vector<std::size_t> reversed(hits.Size());
    std::iota(reversed.rbegin(), reversed.rend(), std::size_t{0});
    hits.Reorder(reversed);
    const HitTables after = TabulateResult(hits, settings);
    EXPECT_EQ(after.HitsByForm(), before.HitsByForm());
    EXPECT_EQ(Rows(after), Rows(before));
    const DispersionPlot plotAfter = PlotResult(hits);
    ASSERT_EQ(plotAfter.bands.size(), 1u);
    const auto& strokes = plotAfter.bands[0].strokes;
    ASSERT_EQ(strokes.size(), plotBefore.bands[0].strokes.size());
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        EXPECT_EQ(strokes[i].hit, plotBefore.bands[0].strokes[i].hit);
        EXPECT_EQ(strokes[i].form, plotBefore.bands[0].strokes[i].form);
        EXPECT_EQ(strokes[i].position, plotBefore.bands[0].strokes[i].position);
    }
}

TEST_F(ResultChartsTest, ThePlotHasABandForTheKwicFileAndForEachGrepFileWithHits) {
    Kwic("none.db", Sj("【一】春\n"));
    DispersionPlot plot = PlotResult(hits);
    ASSERT_EQ(plot.bands.size(), 1u);
    EXPECT_EQ(plot.bands[0].name, "none.db");
    EXPECT_TRUE(plot.bands[0].strokes.empty());
    EXPECT_EQ(plot.forms.size(), 2u);

    folder.Write("g1.txt", Sj("国\n國国\n"));
    folder.Write("g2.txt", Sj("なし\n"));
    folder.Write("g3.txt", Sj("國\n"));
    Grep("g*.txt");
    plot = PlotResult(hits);
    std::vector<std::string> names;
    for (const auto& band : plot.bands) names.push_back(band.name);
    std::sort(names.begin(), names.end());  // in the order the files are found
    EXPECT_EQ(names, (std::vector<std::string>{"g1.txt", "g3.txt"}));
    std::size_t strokes = 0;
    for (const auto& band : plot.bands) {
        strokes += band.strokes.size();
        for (const auto& stroke : band.strokes) {
            EXPECT_EQ(hits.Hits()[stroke.hit].form, stroke.form);
            EXPECT_EQ(hits.Files()[hits.Hits()[stroke.hit].file].ends_with(band.name), true);
        }
    }
    EXPECT_EQ(strokes, 4u);
}

// A regular expression's one form matches many texts: the tables and the plot tell its hits
// apart by the texts they matched, as a literal key's variant forms are, in the order each first
// came, and the result keeps that when the setting changes afterwards.
TEST_F(ResultChartsTest, ARegularExpressionIsCountedAndColouredByTheTextsItMatched) {
    settings.SearchString = Sj("国.");
    settings.RegularExpression = 1;
    KwicRegex("work.db", Sj(kWork));
    const std::vector<std::string> matched = {Sj("国の"), Sj("國の"), Sj("国と"), Sj("国。"), Sj("國。")};
    const HitTables tables = TabulateResult(hits, settings);
    EXPECT_EQ(tables.Forms(), matched);
    EXPECT_EQ(tables.HitsByForm(), (std::vector<std::size_t>{1, 1, 1, 1, 1}));
    const DispersionPlot plot = PlotResult(hits);
    EXPECT_EQ(plot.forms, matched);
    ASSERT_EQ(plot.bands.size(), 1u);
    std::vector<std::size_t> forms;
    for (const auto& stroke : plot.bands[0].strokes) {
        forms.push_back(stroke.form);
        EXPECT_EQ(plot.forms[stroke.form], hits.Matched(hits.Hits()[stroke.hit]));
    }
    EXPECT_EQ(forms, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    // Each colour its own.
    EXPECT_NE(FormColour(forms[0]), FormColour(forms[1]));

    settings.RegularExpression = 0;
    EXPECT_EQ(TabulateResult(hits, settings).Forms(), matched);
    EXPECT_EQ(PlotResult(hits).forms, matched);
}

}  // namespace
