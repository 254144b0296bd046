#pragma once

#include <string_view>

// Where the printers of the searches (text_printer.h) write the result text, one line at a
// time. The sink adds the line end "\r\n". AppendResultLine returns false when the line could
// not be taken; the printer then answers Fail, and the search stops at once and writes nothing
// more.
class ResultSink {
public:
    virtual ~ResultSink() = default;
    virtual bool AppendResultLine(std::string_view line) = 0;
    // A search that starts a new result empties the text first.
    virtual void EmptyResult() {}
};
