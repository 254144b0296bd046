#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text_file.h"
#include "search/read_file_stamp.h"
#include "search/text_decoder.h"

// Maps characters to their variant forms, read from the variant-character file: one entry a
// line, base "/" variant. The entries are kept as two texts of equal length in which every
// entry takes the same byte range, padded with spaces and ended by one space more.
class VariantTable {
public:
    // A file's first line that says that a base on several lines has a variant on each; in
    // any other file only the base's first line counts. The line itself is no entry.
    static constexpr std::string_view kEveryLineMark = "# every line of a base adds a variant";

    // Reads the file into a fresh table. False when it cannot be opened (the table is then
    // empty). Lines are read whole, in text mode. The file is read again only when it may have
    // changed since this table last read it: the table is the same either way.
    bool LoadVariantTable(const std::string& path, InputEncoding encoding = InputEncoding::Cp932);

    // The variant of a key unit: the first place the unit stands in the bases, at a character
    // boundary, gives the variant text from the same offset up to the next space.
    std::optional<std::string_view> LookupVariant(std::string_view unit) const;
    // Every variant of a key unit into variants (emptied first): LookupVariant's, then, in a
    // table that begins with kEveryLineMark, in file order, the one at the same offset of each
    // later entry whose base is the same text as the base the unit was found in. A text that
    // is already among them is not taken again.
    void LookupVariants(std::string_view unit, std::vector<std::string_view>& variants) const;

    // Adds one line of the file (without its line feed).
    void AddEntryLine(std::string_view line);

    std::string_view Bases() const { return bases_; }
    std::string_view Variants() const { return variants_; }

private:
    struct Entry {
        std::size_t start;       // in both texts
        std::size_t baseLength;
        std::size_t nextSameBase;  // the index of the next entry with the same base, or npos
    };
    std::string_view VariantAt(std::size_t offset) const;
    // Where a unit first stands in the bases, or npos.
    std::size_t FirstPlaceOf(std::string_view unit) const;

    std::string bases_;
    std::string variants_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> lastEntryOfBase_;
    bool everyLine_ = false;
    // The places units were found at since the bases last changed: a search looks up the same
    // units for every file it reads, and a scan of a shipped table's bases takes thousands of
    // steps each time.
    mutable std::unordered_map<std::string, std::size_t> foundAt_;
    TextModeReader reader_{1 << 12};
    ReadFileStamp read_;  // the file the table holds, while it holds one whole
    InputEncoding readAs_ = InputEncoding::Cp932;  // the setting it was read with
};
