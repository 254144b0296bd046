#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "search/char_code.h"
#include "search/result_sink.h"

// The GREP hit line of a record: "[Line#%06d-%06d] " and the record's text, cut to 1,023
// bytes. Every hit of a record writes the same line, so the line is made once per record.
class GrepLayout {
public:
    static constexpr std::size_t kMaxLineBytes = 1023;

    explicit GrepLayout(ResultSink& sink);

    // Makes the line of the record codes[0 .. length) that spans lines firstLine to lastLine.
    void SetRecord(const CharCode* codes, std::size_t length, std::uint64_t firstLine,
                   std::uint64_t lastLine);
    // Writes the line last made. False when the sink took no more lines.
    bool WriteGrepHit() { return sink_.AppendResultLine(line_); }

private:
    void AppendLineNumber(std::uint64_t number);

    ResultSink& sink_;
    std::string line_;
};
