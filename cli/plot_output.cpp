/*
 * Makes the plot from the tally and writes it as SVG, returning one message for either failure.
 */
#include "cli/plot_output.h"

#include "cli/dispersion_svg.h"
#include "platform/encoding.h"
#include "platform/file_bytes.h"

std::optional<std::string> WritePlotFile(const std::string& path, PlotTally& tally) {
    const std::optional<DispersionPlot> plot = tally.Plot(DispersionSvgLayout);
    std::optional<std::string> problem;
    if (!plot) {
        problem = tally.Problem();
    } else {
        problem = ReplaceFileBytes(path, DispersionSvg(*plot));
    }
    // The path is native while messages are CP932, hence the conversion.
    if (problem) return "the plot " + Utf8ToCp932WithEscapes(path) + " could not be written: " + *problem;
    return std::nullopt;
}
