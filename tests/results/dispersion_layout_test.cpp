/*
 * Checks the geometry computed for a dispersion plot and the colours given to its forms. Each
 * layout is built from a plot, a canvas width and a text measure, then asked for its boxes, stroke
 * positions, labels and the hit under a point. Most expected positions come from the layout's own
 * boxes and constants, so spacing can change without rewriting the tests. The fixed-width measure
 * keeps the results independent of any font.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "results/dispersion_plot.h"

namespace {

// Every character 10 pixels wide.
double TenEach(std::string_view text) { return 10.0 * static_cast<double>(text.size()); }

DispersionPlot TwoFiles() {
    DispersionPlot plot;
    plot.forms = {"aa", "bb"};
    // The first number of a stroke is its share of the band's width, the last the hit that HitAt
    // returns. Hit numbers run on across bands, so the second band's only stroke is hit 4, not 0.
    plot.bands.push_back({"first.txt", 1000, {{0.0, 0, 0}, {0.5, 1, 1}, {0.501, 0, 2}, {1.0, 1, 3}}, 0, std::nullopt});
    plot.bands.push_back({"second.txt", 10, {{0.25, 0, 4}}, 0, std::nullopt});
    return plot;
}

TEST(DispersionLayout, AClickOnAStrokeNamesItsHitAndAClickBesideOrBetweenNamesNone) {
    const DispersionPlot plot = TwoFiles();
    const DispersionLayout layout(plot, 600, TenEach);
    const DispersionLayout::Box& first = layout.Band(0);
    const DispersionLayout::Box& second = layout.Band(1);
    // Without a gap here the "between the bands" case below would have no point to click.
    ASSERT_LT(first.Bottom(), second.top);
    const double middle = first.top + first.height / 2;

    // The close strokes lie at 0.5 and 0.501, less than 0.6 pixels apart in a band narrower than
    // 600, so the nearest stroke must win, not the first in reach. The last case needs y to choose
    // the band before x is compared: only the first band has a stroke at its left edge.
    const struct {
        const char* what;
        double x, y;
        std::optional<std::size_t> hit;
    } cases[] = {
        {"on the stroke at the start", first.left, middle, 0},
        {"at the top edge of the band", layout.StrokeX(0, 3), first.top, 3},
        {"just within reach", first.left + DispersionLayout::kReach, middle, 0},
        {"just out of reach", first.left - DispersionLayout::kReach - 0.5, middle, std::nullopt},
        {"between two close strokes, nearer the second", layout.StrokeX(0, 2) + 0.2, middle, 2},
        {"in the empty middle of the band", first.left + first.width / 4, middle, std::nullopt},
        {"between the bands", first.left, (first.Bottom() + second.top) / 2, std::nullopt},
        {"on the second band's stroke", layout.StrokeX(1, 0), second.top + 1, 4},
        {"on the first band's x in the second band", first.left, second.top + 1, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(layout.HitAt(c.x, c.y), c.hit) << c.what;
}

TEST(DispersionLayout, StrokesSpanTheBandAtTheirShareOfTheFileAndLabelsStandBesideIt) {
    const DispersionPlot plot = TwoFiles();
    const DispersionLayout layout(plot, 600, TenEach);
    const DispersionLayout::Box& band = layout.Band(0);
    EXPECT_DOUBLE_EQ(layout.StrokeX(0, 0), band.left);
    EXPECT_DOUBLE_EQ(layout.StrokeX(0, 1), band.left + band.width / 2);
    EXPECT_DOUBLE_EQ(layout.StrokeX(0, 3), band.Right());
    // The longest name ends before the bands, the counts start after them, all within the width.
    EXPECT_LE(DispersionLayout::kMargin + TenEach("second.txt"), layout.NameRight());
    EXPECT_LT(layout.NameRight(), band.left);
    EXPECT_GT(layout.CountLeft(), band.Right());
    EXPECT_LE(layout.CountLeft() + TenEach(BandCountText(plot.bands[0])), layout.Width());
    EXPECT_EQ(layout.Width(), 600);
    // Bands share one left edge and width although their names and counts differ in length, so
    // equal shares line up and one scale serves them all.
    EXPECT_EQ(layout.Band(1).left, band.left);
    EXPECT_EQ(layout.Band(1).width, band.width);
    // The scale under the last band, from its left edge to its right.
    ASSERT_EQ(layout.Ticks().size(), 5u);
    EXPECT_EQ(layout.Ticks().front().label, "0%");
    EXPECT_DOUBLE_EQ(layout.Ticks().front().x, band.left);
    EXPECT_EQ(layout.Ticks()[2].label, "50%");
    EXPECT_DOUBLE_EQ(layout.Ticks()[2].x, band.left + band.width / 2);
    EXPECT_DOUBLE_EQ(layout.Ticks().back().x, band.Right());
    EXPECT_GE(layout.TickTop(), layout.Band(1).Bottom());
    EXPECT_GE(layout.Height(), layout.LabelTop() + 10);

    // A plot without bands has nothing to put a scale under.
    const DispersionPlot none;
    EXPECT_TRUE(DispersionLayout(none, 600, TenEach).Ticks().empty());
}

TEST(DispersionLayout, ANarrowCanvasWrapsTheLegendAndKeepsABandToSeeTheStrokesIn) {
    DispersionPlot plot = TwoFiles();
    // The names measure 80, 80 and 100 pixels: 260 fit in one row of 1000, but not even the first
    // two fit side by side in 150.
    plot.forms = {"form-one", "form-two", "form-three"};
    const DispersionLayout wide(plot, 1000, TenEach);
    const DispersionLayout narrow(plot, 150, TenEach);
    // Entries of one row share their swatch's top, so the distinct tops count the rows.
    std::set<double> wideRows, narrowRows;
    for (const auto& entry : wide.Legend()) wideRows.insert(entry.swatch.top);
    for (const auto& entry : narrow.Legend()) narrowRows.insert(entry.swatch.top);
    EXPECT_EQ(wideRows.size(), 1u);
    EXPECT_GT(narrowRows.size(), 1u);
    for (std::size_t form = 0; form < plot.forms.size(); ++form) {
        const auto& entry = narrow.Legend()[form];
        // Measured against the layout's own width, not 150, so it also holds if the minimum band
        // width makes the layout wider than asked.
        EXPECT_LE(entry.textLeft + TenEach(plot.forms[form]), narrow.Width());
        EXPECT_LT(entry.swatch.Bottom(), narrow.Band(0).top);
    }
    EXPECT_GE(narrow.Band(0).width, DispersionLayout::kMinPlotWidth);
    EXPECT_GE(narrow.Width(), narrow.CountLeft());
}

TEST(FormColour, TwentyFormsHaveTwentyColours) {
    std::set<std::string_view> colours;
    for (std::size_t form = 0; form < 20; ++form) colours.insert(FormColour(form));
    EXPECT_EQ(colours.size(), 20u);
    // The colours repeat from the start after twenty forms.
    EXPECT_EQ(FormColour(20), FormColour(0));
}

}  // namespace
