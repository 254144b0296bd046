/*
 * Computes where each part of the plot goes, once, in the constructor, so that drawing and hit
 * testing read the same boxes. The texts are measured first, since the widest name and count fix
 * the left and right edges all bands share; legend, bands and scale are then stacked downwards.
 * StrokeX and XAt turn a place in a file into an x. DrawnStrokes passes these through
 * StrokeColumns, which merges strokes on one pixel column, while HitAt goes back from a point to a
 * hit over the unmerged strokes.
 */
#include "results/dispersion_plot.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "texts/cp932_texts.h"

namespace {

// Okabe and Ito's eight, the base spelling first, then Paul Tol's muted and light schemes.
constexpr std::string_view kFormColours[] = {
    "#0072b2", "#d55e00", "#009e73", "#cc79a7", "#e69f00", "#56b4e9", "#000000", "#b8a000",
    "#882255", "#44aa99", "#999933", "#aa4499", "#661100", "#6699cc", "#117733", "#332288",
    "#888888", "#ddcc77", "#cc6677", "#88ccee",
};

constexpr double kSwatchTextGap = 6;

}  // namespace

std::string_view FormColour(std::size_t form) { return kFormColours[form % std::size(kFormColours)]; }

std::string BandCountText(const DispersionPlot::Band& band) {
    return std::to_string(band.hits) + std::string(texts::kHitsUnit);
}

// Keeps a reference to plot, so the plot must outlive the layout, and no band may be added or
// removed meanwhile: bands_ is indexed in step with plot.bands.
DispersionLayout::DispersionLayout(const DispersionPlot& plot, double width, const TextWidth& textWidth)
    : plot_(plot), width_(width) {
    double nameWidth = 0;
    double countWidth = 0;
    for (const DispersionPlot::Band& band : plot.bands) {
        nameWidth = std::max(nameWidth, textWidth(band.name));
        countWidth = std::max(countWidth, textWidth(BandCountText(band)));
    }
    nameRight_ = kMargin + nameWidth;
    const double bandLeft = nameRight_ + kLabelGap;
    // A narrow canvas still gets a band to see the strokes in; the plot is then wider.
    width_ = std::max(width, bandLeft + kMinPlotWidth + kLabelGap + countWidth + kMargin);
    // With names 100 wide and counts 40, the bands start at 122. A width of 800 ends them at 738,
    // while a width of 200 grows to 264 and leaves them exactly kMinPlotWidth.
    const double bandRight = width_ - kMargin - countWidth - kLabelGap;
    countLeft_ = bandRight + kLabelGap;

    // The legend fills rows from the left; an entry that does not fit starts the next row.
    double x = kMargin;
    double rowTop = kMargin;
    for (const std::string& form : plot.forms) {
        const double entryWidth = kSwatch + kSwatchTextGap + textWidth(form);
        // The first entry of a row never wraps, so one wider than the canvas gets a row to itself
        // with no empty row before it.
        if (x > kMargin && x + entryWidth > width_ - kMargin) {
            x = kMargin;
            rowTop += kLegendRow;
        }
        const double middle = rowTop + kLegendRow / 2;
        legend_.push_back({{x, middle - kSwatch / 2, kSwatch, kSwatch}, x + kSwatch + kSwatchTextGap, middle});
        x += entryWidth + kLegendGap;
    }
    double top = (plot.forms.empty() ? kMargin : rowTop + kLegendRow) + kBandGap;
    for (std::size_t i = 0; i < plot.bands.size(); ++i) {
        bands_.push_back({bandLeft, top, bandRight - bandLeft, kBandHeight});
        top += kBandHeight + kBandGap;
    }
    // top already stands one gap below the last band; that gap gives way to the margin.
    height_ = top - kBandGap + kMargin;
    if (!bands_.empty()) {
        tickTop_ = bands_.back().Bottom();
        for (const int percent : {0, 25, 50, 75, 100}) {
            ticks_.push_back({bandLeft + (bandRight - bandLeft) * percent / 100, std::to_string(percent) + "%"});
        }
        height_ += kScaleHeight;
    }
}

double DispersionLayout::StrokeX(std::size_t band, std::size_t stroke) const {
    return XAt(band, plot_.bands[band].strokes[stroke].position);
}

double DispersionLayout::XAt(std::size_t band, double position) const {
    const Box& box = bands_[band];
    return box.left + std::clamp(position, 0.0, 1.0) * box.width;
}

std::vector<DispersionLayout::DrawnStroke> DispersionLayout::DrawnStrokes(std::size_t band) const {
    StrokeColumns columns;
    const std::vector<DispersionPlot::Stroke>& strokes = plot_.bands[band].strokes;
    for (std::size_t s = 0; s < strokes.size(); ++s) columns.Add(StrokeX(band, s), strokes[s]);
    return std::move(columns.Drawn());
}

// Only strokes added since the column last changed are searched, which is why they must come in
// the order of their places. Form 0 at 100.2, form 1 at 100.7 and form 0 at 100.9 give two drawn
// strokes, the first at 100.2 with the hits of both.
void StrokeColumns::Add(double x, const DispersionPlot::Stroke& stroke) {
    if (std::floor(x) != column_) {
        column_ = std::floor(x);
        columnStart_ = drawn_.size();
    }
    const auto same = std::find_if(drawn_.begin() + static_cast<std::ptrdiff_t>(columnStart_), drawn_.end(),
                                   [&](const DispersionLayout::DrawnStroke& d) { return d.stroke.form == stroke.form; });
    if (same != drawn_.end()) {
        same->stroke.hits += stroke.hits;
    } else {
        drawn_.push_back({x, stroke});
    }
}

double DispersionLayout::StopX(std::size_t band) const {
    const Box& box = bands_[band];
    return box.left + std::clamp(plot_.bands[band].stop.value_or(1.0), 0.0, 1.0) * box.width;
}

// The comparison is strict, so of two strokes equally near the earlier one wins. The answer is the
// stroke's hit number, not its index in the band.
std::optional<std::size_t> DispersionLayout::HitAt(double x, double y) const {
    for (std::size_t band = 0; band < bands_.size(); ++band) {
        const Box& box = bands_[band];
        if (y < box.top || y > box.Bottom()) continue;
        std::optional<std::size_t> nearest;
        double nearestDistance = 0;
        for (std::size_t stroke = 0; stroke < plot_.bands[band].strokes.size(); ++stroke) {
            const double distance = std::abs(StrokeX(band, stroke) - x);
            if (distance <= kReach && (!nearest || distance < nearestDistance)) {
                nearestDistance = distance;
                nearest = plot_.bands[band].strokes[stroke].hit;
            }
        }
        return nearest;
    }
    return std::nullopt;
}
