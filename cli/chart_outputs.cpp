/*
 * Turns the hits of a search into an SVG plot and writes it to the path the options name, if they
 * name one.
 */
#include "cli/chart_outputs.h"

#include "cli/dispersion_svg.h"
#include "platform/encoding.h"
#include "platform/file_bytes.h"
#include "results/result_charts.h"

std::optional<std::string> WriteChartOutputs(const CliOptions& options, const ResultHits& hits) {
    if (!options.plotPath) return std::nullopt;
    // A set value is the failure's reason.
    if (const std::optional<std::string> problem = ReplaceFileBytes(*options.plotPath, DispersionSvg(PlotResult(hits)))) {
        return "the plot " + Utf8ToCp932WithEscapes(*options.plotPath) + " could not be written: " + *problem;
    }
    return std::nullopt;
}
