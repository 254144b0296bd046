#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "results/result_hits.h"

// The formats the hits of a result are exported in: a row of column names, then one row per
// hit with its file, first line, last line, location, left context, matched codes and right
// context (lines stay empty for KWIC, which counts none).
enum class ExportFormat : std::uint8_t {
    Tsv,    // fields between tabs, rows ended by CR LF
    Csv,    // fields between commas, rows ended by CR LF
    Jsonl,  // one JSON object per line (LF), always UTF-8, no row of names
};

enum class ExportEncoding : std::uint8_t {
    Utf8,   // TSV and CSV begin with the byte-order mark, so that a spreadsheet reads them right
    Cp932,  // the codes as they are
};

// The format a command line names: "tsv", "csv", "jsonl".
std::optional<ExportFormat> ExportFormatNamed(std::string_view name);

// What one row of an export shows of a hit, its texts CP932.
struct HitRowFields {
    std::string_view file;
    std::uint64_t firstLine = 0;  // 0 where the search counts no lines
    std::uint64_t lastLine = 0;
    std::string_view location, left, matched, right;
};

// The fields of a kept hit of hits.
HitRowFields RowFieldsOf(const ResultHits& hits, const ResultHit& hit);

// The rows of an export, one at a time. A field of TSV or CSV that holds its separator, a
// quotation mark, a CR or an LF is quoted as RFC 4180 says ("..." with each " doubled). In
// UTF-8 a user-defined code, which has no Unicode character, and a byte that is no CP932 are
// written as the escapes of their bytes ("\xF0\x40", Cp932ToUtf8WithEscapes), never dropped, and a
// backslash of the text is doubled.
class HitExport {
public:
    HitExport(ExportFormat format, ExportEncoding encoding);

    // What the export begins with: the byte-order mark and the row of column names.
    const std::string& Head() const { return head_; }
    // The row of a hit, with its line end; valid until the next call.
    const std::string& Row(const HitRowFields& fields);

private:
    void AppendField(std::string_view cp932);
    void AppendNumberField(std::uint64_t number);
    void BeginField();

    ExportFormat format_;
    ExportEncoding encoding_;
    std::string head_;
    std::string row_;
    std::string converted_;  // the field being added, in UTF-8
    std::size_t field_ = 0;  // the field of the row being made
};

// The whole export of hits, head and rows.
std::string ExportHits(const ResultHits& hits, ExportFormat format, ExportEncoding encoding);
