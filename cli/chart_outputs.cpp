#include "cli/chart_outputs.h"

#include "cli/dispersion_svg.h"
#include "platform/encoding.h"
#include "platform/file_bytes.h"
#include "search/result_charts.h"

ChartOutputs::ChartOutputs(const CliOptions& options, ResultKind kind) : options_(options), hits_(kind) {}

SearchEvents& ChartOutputs::Events(SearchEvents& printer) {
    if (!options_.stats && !options_.plotPath) return printer;
    if (!options_.stats) events_.Add(printer);
    events_.Add(hits_);
    return events_;
}

std::optional<std::string> ChartOutputs::Write(const SearchSettings& settings, ResultSink& sink) const {
    if (options_.stats) WriteHitTables(TabulateResult(hits_, settings), sink);
    if (options_.plotPath && !ReplaceFileBytes(*options_.plotPath, DispersionSvg(PlotResult(hits_)))) {
        return "the plot " + Utf8ToCp932WithEscapes(*options_.plotPath) + " could not be written";
    }
    return std::nullopt;
}
