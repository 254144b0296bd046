#pragma once

#include <optional>
#include <string>

#include "cli/cli_options.h"
#include "search/result_hits.h"
#include "search/result_sink.h"
#include "search/search_events_tee.h"
#include "search/search_settings.h"

// What --stats and --plot ask of a KWIC or GREP search: its hits kept beside the printer of the
// result text (--stats takes the printer's place), then the hit tables written through the
// sink and the dispersion plot to its file.
class ChartOutputs {
public:
    ChartOutputs(const CliOptions& options, ResultKind kind);

    // What the search reports to, given the printer of its result text.
    SearchEvents& Events(SearchEvents& printer);

    // Once the search has ended. The reason, when the plot could not be written.
    std::optional<std::string> Write(const SearchSettings& settings, ResultSink& sink) const;

private:
    const CliOptions& options_;
    ResultHits hits_;
    SearchEventsTee events_;
};
