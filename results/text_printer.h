#pragma once

#include <span>
#include <string>
#include <string_view>

#include "results/result_sink.h"
#include "search/search_events.h"

// What the printers of the result text share: they write through one ResultSink, a search
// empties the result first, and a key is written as its two header lines. A line the sink
// does not take answers Fail.
class TextPrinter : public SearchEvents {
public:
    explicit TextPrinter(ResultSink& sink) : sink_(sink) {}

    void OnSearchStart() override { sink_.EmptyResult(); }
    Flow OnKey(std::span<const std::string> forms) override;

protected:
    Flow WriteLine(std::string_view line) { return sink_.AppendResultLine(line) ? Flow::Go : Flow::Fail; }
    // The line that names a file before its hits: "[File# " and its path, "]", and the
    // encoding it was read in when not CP932 (" (UTF-8)").
    Flow WriteFileLine(std::string_view path, TextEncoding encoding);

    ResultSink& sink_;
};
