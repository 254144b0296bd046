/*
 * Draws a dispersion plot as one SVG string and touches no file. The layout works out the
 * positions from the plot, a fixed canvas width and an estimate of text widths, and the drawing
 * code turns them into elements. Texts arrive as CP932 and go out as escaped UTF-8. SVG paints in
 * document order, so the background comes first and each band's frame comes before its strokes.
 */
#include "cli/dispersion_svg.h"

#include <cstdio>
#include <string_view>

#include "platform/encoding.h"
#include "search/char_code.h"

namespace {

constexpr double kCanvasWidth = 960;
// Used both for the font-size attribute and by EstimatedWidth, so the layout follows when it
// changes.
constexpr double kFontSize = 13;
// The faces, those Debian installs first; the generic family when a system has none of them.
constexpr std::string_view kFontFamilies =
    "'IPAGothic', 'IPAPGothic', 'Noto Sans CJK JP', 'Source Han Sans JP', 'Hiragino Kaku Gothic ProN', "
    "'Yu Gothic', 'Meiryo', 'MS Gothic', sans-serif";

// A two-byte character is a full em wide, a one-byte one a little more than half.
double EstimatedWidth(std::string_view cp932) {
    // The font that will show the picture is not known here, hence an estimate: two two-byte
    // characters and a one-byte one give 13 + 13 + 7.8 = 33.8.
    double width = 0;
    for (std::size_t at = 0; at < cp932.size(); at += CodeLength(cp932, at)) {
        width += CodeLength(cp932, at) == 2 ? kFontSize : kFontSize * 0.6;
    }
    return width;
}

// A CP932 text as the character data of an element or an attribute value. Characters XML
// cannot hold (controls) show as U+FFFD.
std::string Xml(std::string_view cp932) {
    std::string out;
    // Bytes of a multi-byte UTF-8 character are all 0x80 or above, so these single-byte tests
    // cannot hit part of one.
    for (const char c : Cp932ToUtf8(cp932)) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default:
                // Where char is signed, bytes from 0x80 up are negative; without the cast they
                // would pass for controls. Tabs and line breaks are replaced here too.
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\xef\xbf\xbd";
                } else {
                    out += c;
                }
        }
    }
    return out;
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string number = text;
    // The two decimals guarantee a point, which stops the erasing before the whole part: 960.00
    // becomes "960." and then "960", 7.80 becomes "7.8".
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') number.pop_back();
    return number;
}

}  // namespace

// WritePlotFile hands this same function to the tally, so the tally and the drawing work with one
// layout.
DispersionLayout DispersionSvgLayout(const DispersionPlot& plot) {
    return DispersionLayout(plot, kCanvasWidth, EstimatedWidth);
}

std::string DispersionSvg(const DispersionPlot& plot) {
    const DispersionLayout layout = DispersionSvgLayout(plot);
    const std::string width = Number(layout.Width());
    const std::string height = Number(layout.Height());
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" xml:lang=\"ja\" width=\"" + width + "\" height=\"" + height +
           "\" viewBox=\"0 0 " + width + " " + height + "\" font-family=\"" + std::string(kFontFamilies) +
           "\" font-size=\"" + Number(kFontSize) + "\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";

    svg += "<g class=\"legend\">\n";
    // The index of a form ties together its legend entry, its colour and the data-form of its
    // strokes, so both lists must keep the same order.
    for (std::size_t form = 0; form < plot.forms.size(); ++form) {
        const DispersionLayout::LegendEntry& entry = layout.Legend()[form];
        const std::string colour(FormColour(form));
        svg += "<g class=\"legend-entry\" data-form=\"" + std::to_string(form) + "\"><rect x=\"" +
               Number(entry.swatch.left) + "\" y=\"" + Number(entry.swatch.top) + "\" width=\"" +
               Number(entry.swatch.width) + "\" height=\"" + Number(entry.swatch.height) + "\" fill=\"" + colour +
               "\"/><text x=\"" + Number(entry.textLeft) + "\" y=\"" + Number(entry.textMiddle) +
               "\" dominant-baseline=\"central\">" + Xml(plot.forms[form]) + "</text></g>\n";
    }
    svg += "</g>\n";

    for (std::size_t b = 0; b < plot.bands.size(); ++b) {
        const DispersionPlot::Band& band = plot.bands[b];
        const DispersionLayout::Box& box = layout.Band(b);
        // The name and the count share this height, centred on the frame: a top of 40 and a height
        // of 20 give 50.
        const std::string middle = Number(box.top + box.height / 2);
        svg += "<g class=\"band\" data-file=\"" + Xml(band.name) + "\" data-hits=\"" +
               std::to_string(band.hits) + "\">\n";
        // With the anchor at its end, the name grows leftwards from NameRight.
        svg += "<text class=\"name\" x=\"" + Number(layout.NameRight()) + "\" y=\"" + middle +
               "\" text-anchor=\"end\" dominant-baseline=\"central\">" + Xml(band.name) + "</text>\n";
        svg += "<rect class=\"frame\" x=\"" + Number(box.left) + "\" y=\"" + Number(box.top) + "\" width=\"" +
               Number(box.width) + "\" height=\"" + Number(box.height) +
               "\" fill=\"#f4f4f4\" stroke=\"#808080\" stroke-width=\"1\"/>\n";
        // A line stands for one hit unless it says how many.
        for (const DispersionLayout::DrawnStroke& drawn : layout.DrawnStrokes(b)) {
            const std::string x = Number(drawn.x);
            svg += "<line class=\"hit\" data-form=\"" + std::to_string(drawn.stroke.form) + "\"" +
                   (drawn.stroke.hits > 1 ? " data-hits=\"" + std::to_string(drawn.stroke.hits) + "\"" : std::string()) + " x1=\"" +
                   x + "\" y1=\"" + Number(box.top) + "\" x2=\"" + x + "\" y2=\"" + Number(box.Bottom()) +
                   "\" stroke=\"" + std::string(FormColour(drawn.stroke.form)) + "\" stroke-width=\"1.5\"/>\n";
        }
        svg += "<text class=\"count\" x=\"" + Number(layout.CountLeft()) + "\" y=\"" + middle +
               "\" dominant-baseline=\"central\">" + Xml(BandCountText(band)) + "</text>\n";
        svg += "</g>\n";
    }
    if (!layout.Ticks().empty()) {
        svg += "<g class=\"scale\" fill=\"#404040\" stroke=\"#808080\" stroke-width=\"1\" text-anchor=\"middle\">\n";
        // The label turns off the stroke it would inherit from the group, which would outline its
        // characters. It goes in without Xml, so it must need no escaping.
        for (const DispersionLayout::Tick& tick : layout.Ticks()) {
            const std::string x = Number(tick.x);
            svg += "<line class=\"tick\" x1=\"" + x + "\" y1=\"" + Number(layout.TickTop()) + "\" x2=\"" + x +
                   "\" y2=\"" + Number(layout.TickBottom()) + "\"/><text x=\"" + x + "\" y=\"" +
                   Number(layout.LabelTop()) + "\" stroke=\"none\" font-size=\"11\" dominant-baseline=\"hanging\">" +
                   tick.label + "</text>\n";
        }
        svg += "</g>\n";
    }
    svg += "</svg>\n";
    return svg;
}
