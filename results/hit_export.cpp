/*
 * Turns hits into export text: the constructor fixes the encoding and builds the head, then each
 * Row call rebuilds row_ from one hit's fields. BeginField writes what stands before a value, a
 * separator or a JSON key, and advances field_, so Row must append its fields in the order of
 * kColumns. A text is converted from CP932 first and quoted or escaped afterwards, because quoting
 * has to work on the bytes that are written out. ExportHits joins the head and all rows into one
 * string.
 */
#include "results/hit_export.h"

#include <algorithm>
#include <array>

#include "platform/encoding.h"

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The columns, in order; the names head TSV and CSV and are the keys of JSON Lines.
constexpr std::array<std::string_view, 7> kColumns = {"file", "first_line", "last_line", "location",
                                                      "left_context", "matched", "right_context"};

char Separator(ExportFormat format) { return format == ExportFormat::Tsv ? '\t' : ','; }

// A field is quoted only when it must be, with inner quotes doubled: a"b becomes "a""b". Testing
// byte by byte also holds for CP932, whose second bytes start at 0x40, above all four characters.
void AppendQuoted(std::string& row, std::string_view text, char separator) {
    // One pass over the field for all four characters.
    if (std::none_of(text.begin(), text.end(),
                     [&](char c) { return c == separator || c == '"' || c == '\r' || c == '\n'; })) {
        row.append(text);
        return;
    }
    row.push_back('"');
    for (const char c : text) {
        if (c == '"') row.push_back('"');
        row.push_back(c);
    }
    row.push_back('"');
}

// The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there and
// count as control characters.
bool NeedsJsonEscape(char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }

void AppendJsonString(std::string& row, std::string_view utf8) {
    constexpr char kHex[] = "0123456789abcdef";
    row.push_back('"');
    for (auto at = utf8.begin(); at != utf8.end();) {
        // The run of bytes that stand as they are goes at once.
        const auto escape = std::find_if(at, utf8.end(), NeedsJsonEscape);
        row.append(at, escape);
        if (escape == utf8.end()) break;
        const auto byte = static_cast<unsigned char>(*escape);
        switch (*escape) {
            case '"': row.append("\\\""); break;
            case '\\': row.append("\\\\"); break;
            case '\n': row.append("\\n"); break;
            case '\r': row.append("\\r"); break;
            case '\t': row.append("\\t"); break;
            default:
                row.append("\\u00").push_back(kHex[byte >> 4]);
                row.push_back(kHex[byte & 0xF]);
        }
        at = escape + 1;
    }
    row.push_back('"');
}

}  // namespace

std::optional<ExportFormat> ExportFormatNamed(std::string_view name) {
    if (name == "tsv") return ExportFormat::Tsv;
    if (name == "csv") return ExportFormat::Csv;
    if (name == "jsonl") return ExportFormat::Jsonl;
    return std::nullopt;
}

// JSON Lines overrides the encoding asked for with UTF-8 and leaves head_ empty, as each row
// carries its own keys.
HitExport::HitExport(ExportFormat format, ExportEncoding encoding)
    : format_(format), encoding_(format == ExportFormat::Jsonl ? ExportEncoding::Utf8 : encoding) {
    if (format_ == ExportFormat::Jsonl) return;
    if (encoding_ == ExportEncoding::Utf8) head_.append(kUtf8ByteOrderMark);
    for (std::size_t column = 0; column < kColumns.size(); ++column) {
        if (column > 0) head_.push_back(Separator(format_));
        head_.append(kColumns[column]);
    }
    head_.append("\r\n");
}

void HitExport::BeginField() {
    if (format_ == ExportFormat::Jsonl) {
        row_.append(field_ == 0 ? "{" : ",");
        AppendJsonString(row_, kColumns[field_]);
        row_.push_back(':');
    } else if (field_ > 0) {
        row_.push_back(Separator(format_));
    }
    ++field_;
}

void HitExport::AppendField(std::string_view cp932) {
    BeginField();
    std::string_view converted = cp932;
    if (encoding_ == ExportEncoding::Utf8) {
        converted_.clear();
        AppendCp932AsUtf8WithEscapes(cp932, converted_);
        converted = converted_;
    } else {
        converted_.clear();
        AppendCp932EscapingOutside(cp932, converted_);
        converted = converted_;
    }
    if (format_ == ExportFormat::Jsonl) {
        AppendJsonString(row_, converted);
    } else {
        AppendQuoted(row_, converted, Separator(format_));
    }
}

// Zero still takes its place, as an empty field in TSV and CSV and as null in JSON Lines, so the
// later columns do not shift.
void HitExport::AppendNumberField(std::uint64_t number) {
    BeginField();
    // A search that counts no lines has none to give.
    if (number != 0) {
        row_.append(std::to_string(number));
    } else if (format_ == ExportFormat::Jsonl) {
        row_.append("null");
    }
}

HitRowFields RowFieldsOf(const ResultHits& hits, const ResultHit& hit) {
    return {hits.Files()[hit.file], hit.firstLine, hit.lastLine, hits.Location(hit), hits.Left(hit),
            hits.Matched(hit), hits.Right(hit)};
}

// The result is row_ itself, which the next call overwrites: use or copy it before then.
const std::string& HitExport::Row(const HitRowFields& fields) {
    row_.clear();
    field_ = 0;
    AppendField(fields.file);
    AppendNumberField(fields.firstLine);
    AppendNumberField(fields.lastLine);
    AppendField(fields.location);
    AppendField(fields.left);
    AppendField(fields.matched);
    AppendField(fields.right);
    row_.append(format_ == ExportFormat::Jsonl ? "}\n" : "\r\n");
    return row_;
}

// Holds the whole export in memory; each row is appended before the next call reuses its buffer.
std::string ExportHits(const ResultHits& hits, ExportFormat format, ExportEncoding encoding) {
    HitExport rows(format, encoding);
    std::string text = rows.Head();
    for (const ResultHit& hit : hits.Hits()) text.append(rows.Row(RowFieldsOf(hits, hit)));
    return text;
}
