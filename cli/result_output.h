#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "cli/cli_options.h"
#include "results/hit_counter.h"
#include "results/hit_row_stream.h"
#include "results/hit_table_counter.h"
#include "results/plot_tally.h"
#include "results/result_kind.h"
#include "results/result_sink.h"
#include "results/search_events_tee.h"
#include "results/sorted_output.h"
#include "results/text_printer.h"
#include "search/search_settings.h"

// What the command line writes of a KWIC or GREP search, as its options ask: the result text
// as the printer writes it; or, sorted, once the search has ended; or the counts of hits and
// files; or the hit tables; or one row per hit in an export format; and the plot. Each is
// written as the search goes or kept in bounded memory (counters, a plot's tally, a sort that
// goes to temporary files beyond its budget), however many hits there are.
class ResultOutput {
public:
    // The result text and the tables go to text, line by line; the counts and the rows
    // straight to out.
    ResultOutput(const CliOptions& options, ResultKind kind, const SearchSettings& settings, ResultSink& text,
                 std::FILE* out);
    ~ResultOutput();

    // What the search reports to.
    SearchEvents& Events() { return events_; }
    // Writes what waited for the end of the search; the reason when it could not (the sort's
    // temporary file).
    std::optional<std::string> Finish();
    // The dispersion plot of the search, when asked for.
    PlotTally* Plot() { return plot_.get(); }

private:
    const CliOptions& options_;
    ResultKind kind_;
    ResultSink& text_;
    std::FILE* out_;
    std::unique_ptr<SortedOutput> sorted_;
    std::unique_ptr<TextPrinter> printer_;
    std::unique_ptr<HitRowStream> rows_;
    std::unique_ptr<HitTableCounter> tables_;
    std::unique_ptr<PlotTally> plot_;
    HitCounter counter_;
    SearchEventsTee events_;
};
