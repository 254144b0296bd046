#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text_file.h"
#include "search/read_file_stamp.h"
#include "search/text_decoder.h"

// Maps characters to one variant form each, read from the variant-character file: one entry
// a line, base "/" variant. The entries are kept as two texts of equal length in which every
// entry takes the same byte range, padded with spaces and ended by one space more.
class VariantTable {
public:
    // Reads the file into a fresh table. False when it cannot be opened (the table is then
    // empty). Lines are read whole, in text mode. The file is read again only when it may have
    // changed since this table last read it: the table is the same either way.
    bool LoadVariantTable(const std::string& path, InputEncoding encoding = InputEncoding::Cp932);

    // The variant of a key unit: the first place the unit stands in the bases, at a character
    // boundary, gives the variant text from the same offset up to the next space.
    std::optional<std::string_view> LookupVariant(std::string_view unit) const;

    // Adds one line of the file (without its line feed).
    void AddEntryLine(std::string_view line);

    std::string_view Bases() const { return bases_; }
    std::string_view Variants() const { return variants_; }

private:
    std::string bases_;
    std::string variants_;
    TextModeReader reader_{1 << 12};
    ReadFileStamp read_;  // the file the table holds, while it holds one whole
    InputEncoding readAs_ = InputEncoding::Cp932;  // the setting it was read with
};
