#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "results/text_printer.h"

// The GREP result text: for every file the key header and "[File# path]", then for every hit
// the line "[Line#%06d-%06d] " with the record's first and last line numbers and the record's
// text, cut to 1,023 bytes; a paired hit writes it twice. Every hit of a record writes the
// same line, so the line is made once per record.
class GrepTextPrinter final : public TextPrinter {
public:
    static constexpr std::size_t kMaxLineBytes = 1023;

    explicit GrepTextPrinter(ResultSink& sink);

    Flow OnFileStart(std::string_view path, TextEncoding encoding) override;
    Flow OnHit(const SearchHit& hit) override;

private:
    void SetRecord(const SearchHit& hit);
    // Writes the line last made.
    Flow WriteGrepHit() { return WriteLine(line_); }

    std::string line_;
};
