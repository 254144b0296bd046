#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "cli/cli_options.h"
#include "results/result_sink.h"
#include "results/result_hits.h"
#include "results/search_events_tee.h"
#include "results/text_printer.h"

// What the command line writes of a KWIC or GREP search, as its options ask: the result text
// as the printer writes it; or, sorted, once the search has ended; or the counts of hits and
// files; or one row per hit in an export format.
class ResultOutput {
public:
    // The result text goes to text, line by line; the counts and the rows straight to out.
    ResultOutput(const CliOptions& options, ResultKind kind, ResultSink& text, std::FILE* out);
    ~ResultOutput();

    // What the search reports to.
    SearchEvents& Events() { return events_; }
    // Writes what waited for the end of the search.
    void Finish();
    // The hits of the search.
    const ResultHits& Hits() const { return hits_; }

private:
    class CollectedText;

    const CliOptions& options_;
    ResultSink& text_;
    std::FILE* out_;
    std::unique_ptr<CollectedText> collected_;
    std::unique_ptr<TextPrinter> printer_;
    ResultHits hits_;
    SearchEventsTee events_;
};
