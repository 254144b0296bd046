#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/shipped_variant_tables.h"
#include "results/hit_export.h"
#include "results/hit_order.h"
#include "search/search_settings.h"
#include "search/text_encoding.h"

enum class OutputEncoding { Cp932, Utf8 };

// What the command line asked for. Texts are CP932 (converted from the argument encoding);
// profilePath is native.
struct CliOptions {
    std::string command;
    std::string operand;  // FILE, or the file field of grep
    std::optional<std::string> profilePath;
    OutputEncoding encoding = OutputEncoding::Utf8;
    bool help = false;

    // Each overrides the profile's setting of the same role.
    std::optional<std::string> key, variants, delimiter, posStart, posEnd, exceptStart,
        exceptEnd, grepDelimiter, dir;
    bool ignoreBlanks = false;
    // A variant table that comes with the program, in place of --variants.
    std::optional<ShippedVariantTable> shippedVariants;
    bool regex = false;  // the key is a regular expression
    std::optional<InputEncoding> inputEncoding;  // of the files searched and the variant file
    bool aozoraNotation = false;  // --aozora
    bool allFiles = false;        // --all-files: operand is the file field of a KWIC of many files
    // The hit tables as TSV on stdout in place of the result text (--stats); the dispersion
    // plot written as SVG to this native path (--plot).
    bool stats = false;
    std::optional<std::string> plotPath;

    // What is written of the search: the result text (sorted), the counts, or export rows.
    std::optional<HitOrder> sort;
    bool count = false;
    std::optional<ExportFormat> format;  // none for the result text

    void ApplyTo(SearchSettings& settings) const;
};

struct CliParse {
    std::optional<CliOptions> options;
    std::string error;  // one line, when options is empty
};

// args are the arguments after the program name; defaultEncoding applies without --encoding.
CliParse ParseCliOptions(const std::vector<std::string>& args, OutputEncoding defaultEncoding);

// The longest key the command line searches for, in CP932 bytes: as much as the window's
// search bar takes. A longer one, from the command line or the profile, is refused.
inline constexpr std::size_t kKeyByteLimit = 119;

// The one-line reason for refusing a key of that many bytes; whose names it ("the key").
std::string KeyTooLong(std::string_view whose, std::size_t bytes);

extern const char* const kCliUsage;
