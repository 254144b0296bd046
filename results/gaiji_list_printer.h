#pragma once

#include <cstddef>
#include <string>

#include "results/text_printer.h"

// The gaiji list: one line for every code and notation reported, numbered from 1 in the order
// they come: "0001/" and the code's two bytes; in a file of another encoding than CP932, a code
// given to a character that CP932 lacks (platform/outside_codes.h) then " U+20BB7", its Unicode
// value; for a notation, the code of its character (none when the text has none) and the notation.
class GaijiListPrinter final : public TextPrinter {
public:
    explicit GaijiListPrinter(ResultSink& sink) : TextPrinter(sink) {}

    Flow OnFileStart(std::string_view path, TextEncoding encoding) override;
    Flow OnGaijiCode(CharCode code) override;
    Flow OnGaijiNotation(CharCode code, std::string_view notation) override;
    // The codes listed of the last file.
    std::size_t Entries() const { return entries_; }

private:
    std::size_t entries_ = 0;
    bool readsOutsideCodes_ = false;
    std::string line_;
};
