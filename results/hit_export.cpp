#include "results/hit_export.h"

#include <array>

#include "platform/encoding.h"

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The columns, in order; the names head TSV and CSV and are the keys of JSON Lines.
constexpr std::array<std::string_view, 7> kColumns = {"file", "first_line", "last_line", "location",
                                                      "left_context", "matched", "right_context"};

char Separator(ExportFormat format) { return format == ExportFormat::Tsv ? '\t' : ','; }

void AppendQuoted(std::string& row, std::string_view text, char separator) {
    if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos) {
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

void AppendJsonString(std::string& row, std::string_view utf8) {
    constexpr char kHex[] = "0123456789abcdef";
    row.push_back('"');
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': row.append("\\\""); break;
            case '\\': row.append("\\\\"); break;
            case '\n': row.append("\\n"); break;
            case '\r': row.append("\\r"); break;
            case '\t': row.append("\\t"); break;
            default:
                if (byte < 0x20) {
                    row.append("\\u00").push_back(kHex[byte >> 4]);
                    row.push_back(kHex[byte & 0xF]);
                } else {
                    row.push_back(c);
                }
        }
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
    std::string converted;
    if (encoding_ == ExportEncoding::Utf8) {
        converted = Cp932ToUtf8WithEscapes(cp932);
    } else {
        AppendCp932EscapingOutside(cp932, converted);
    }
    if (format_ == ExportFormat::Jsonl) {
        AppendJsonString(row_, converted);
    } else {
        AppendQuoted(row_, converted, Separator(format_));
    }
}

void HitExport::AppendNumberField(std::uint64_t number) {
    BeginField();
    // A search that counts no lines has none to give.
    if (number != 0) {
        row_.append(std::to_string(number));
    } else if (format_ == ExportFormat::Jsonl) {
        row_.append("null");
    }
}

const std::string& HitExport::Row(const ResultHits& hits, const ResultHit& hit) {
    row_.clear();
    field_ = 0;
    AppendField(hits.Files()[hit.file]);
    AppendNumberField(hit.firstLine);
    AppendNumberField(hit.lastLine);
    AppendField(hits.Location(hit));
    AppendField(hits.Left(hit));
    AppendField(hits.Matched(hit));
    AppendField(hits.Right(hit));
    row_.append(format_ == ExportFormat::Jsonl ? "}\n" : "\r\n");
    return row_;
}

std::string ExportHits(const ResultHits& hits, ExportFormat format, ExportEncoding encoding) {
    HitExport rows(format, encoding);
    std::string text = rows.Head();
    for (const ResultHit& hit : hits.Hits()) text.append(rows.Row(hits, hit));
    return text;
}
