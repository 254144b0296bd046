#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Where in each searched file the hits fall: a band per file, a stroke per hit at its place
// along the file, coloured by the key form that matched. The window draws it and the command
// line writes it as SVG, both from one layout. Texts are CP932.
struct DispersionPlot {
    struct Stroke {
        double position = 0;   // the hit's first byte over the file's bytes, 0 to 1
        std::size_t form = 0;
        std::size_t hit = 0;   // the hit's number in the result, 0 first
        std::size_t hits = 1;  // how many hits of the form stand at this place
    };
    struct Band {
        std::string name;      // the file's name, without its directory
        std::uint64_t bytes = 0;
        std::vector<Stroke> strokes;
        std::size_t hits = 0;  // of all its strokes
        // Where a search cut short stopped reading the file, over its bytes, 0 to 1 (the
        // window's result buffer filled); none for a file read to its end.
        std::optional<double> stop;
    };
    std::vector<std::string> forms;
    std::vector<Band> bands;
};

// The colour of a form's strokes and legend, as "#rrggbb": twenty distinct colours, the first
// eight told apart by most readers with a colour-vision deficiency; the forms after the
// twentieth take them again in turn.
std::string_view FormColour(std::size_t form);

// The plot laid out on a canvas of a given width, in pixels from its top-left corner: the
// legend (a swatch and the text of every form, in rows) above the bands; each band with the
// file's name to its left and the number of its hits to its right; under the last band a scale
// of the share of the file, 0% to 100%.
class DispersionLayout {
public:
    struct Box {
        double left = 0, top = 0, width = 0, height = 0;
        double Right() const { return left + width; }
        double Bottom() const { return top + height; }
    };
    struct LegendEntry {
        Box swatch;
        double textLeft = 0;   // the form's text starts here, centred on the swatch's row
        double textMiddle = 0;
    };
    // A mark of the scale under the last band: a share of the file, its short line down from
    // tickTop to tickBottom and its text ("50%") centred under it from labelTop.
    struct Tick {
        double x = 0;
        std::string label;
    };
    // What is drawn of a band's strokes: those of one form that fall on one pixel column (the
    // same whole part of their x) once, at the first one's x, with the hits of them all
    // (StrokeColumns).
    struct DrawnStroke {
        double x = 0;
        DispersionPlot::Stroke stroke;  // the first one's, with the hits of them all
    };
    // How wide a CP932 text is drawn, in pixels; the window measures, SVG estimates.
    using TextWidth = std::function<double(std::string_view)>;

    static constexpr double kMargin = 12;
    static constexpr double kBandHeight = 30;
    static constexpr double kBandGap = 12;
    static constexpr double kLabelGap = 10;
    static constexpr double kSwatch = 12;
    static constexpr double kLegendRow = 22;
    static constexpr double kLegendGap = 18;
    static constexpr double kMinPlotWidth = 80;
    static constexpr double kTickLength = 4;
    static constexpr double kScaleHeight = 20;  // the ticks and their texts
    // A click this close to a stroke (in pixels, either side) lands on it.
    static constexpr double kReach = 3;

    DispersionLayout(const DispersionPlot& plot, double width, const TextWidth& textWidth);

    const DispersionPlot& Plot() const { return plot_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    std::span<const LegendEntry> Legend() const { return legend_; }
    // The band of a file; its strokes span its whole height.
    const Box& Band(std::size_t band) const { return bands_[band]; }
    double StrokeX(std::size_t band, std::size_t stroke) const;
    // The x of a place along a band, 0 to 1.
    double XAt(std::size_t band, double position) const;
    // The band's strokes as drawn, for strokes in the order of their places (as a search
    // reports its hits).
    std::vector<DrawnStroke> DrawnStrokes(std::size_t band) const;
    // The x of a band's stop (it has one).
    double StopX(std::size_t band) const;
    double NameRight() const { return nameRight_; }   // the names end here, right-aligned
    double CountLeft() const { return countLeft_; }   // the counts start here
    // The scale: none without a band.
    std::span<const Tick> Ticks() const { return ticks_; }
    double TickTop() const { return tickTop_; }
    double TickBottom() const { return tickTop_ + kTickLength; }
    double LabelTop() const { return tickTop_ + kTickLength + 2; }
    // The number of the hit whose stroke is nearest to the point, within kReach of it, in the
    // band under the point; none elsewhere.
    std::optional<std::size_t> HitAt(double x, double y) const;

private:
    const DispersionPlot& plot_;
    double width_;
    double height_ = 0;
    double nameRight_ = 0;
    double countLeft_ = 0;
    double tickTop_ = 0;
    std::vector<Tick> ticks_;
    std::vector<LegendEntry> legend_;
    std::vector<Box> bands_;
};

// The count written beside a band: its number of hits and "件".
std::string BandCountText(const DispersionPlot::Band& band);

// Gathers the strokes of a band, given in the order of their places, into what is drawn of them:
// one per form and pixel column, in the order of the first ones.
class StrokeColumns {
public:
    void Add(double x, const DispersionPlot::Stroke& stroke);
    std::vector<DispersionLayout::DrawnStroke>& Drawn() { return drawn_; }

private:
    std::vector<DispersionLayout::DrawnStroke> drawn_;
    std::size_t columnStart_ = 0;  // the first of drawn_ on the column of the last stroke
    double column_ = -1;
};
