#pragma once

#include <optional>
#include <string>

#include "cli/cli_options.h"
#include "results/result_hits.h"
#include "results/result_sink.h"
#include "search/search_settings.h"

// What --stats and --plot ask of a KWIC or GREP search once it has ended: the hit tables written
// through the sink, the dispersion plot to its file. The reason, when the plot could not be
// written.
std::optional<std::string> WriteChartOutputs(const CliOptions& options, const ResultHits& hits,
                                             const SearchSettings& settings, ResultSink& sink);
