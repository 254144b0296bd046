/*
 * Counts hits per key form and per location, and writes both counts as tab-separated tables.
 * HitTables::Count cuts each location to its prefix and adds to that prefix's row; WriteHitTables
 * later reads the totals through the accessors. Text is walked by CP932 character throughout,
 * because a second byte can equal an ASCII character.
 */
#include "search/hit_tables.h"

#include <algorithm>

#include "search/char_code.h"

namespace {

// The literal is split because a hex escape would take the E as another digit.
constexpr std::string_view kMiddleDot = "\x81" "E";            // ・
constexpr std::string_view kFormHeader = "\x95\x5c\x8b\x4c";    // 表記
constexpr std::string_view kHitsHeader = "\x8c\x8f\x90\x94";    // 件数
constexpr std::string_view kLocationHeader = "\x8f\x8a\x8d\xdd";  // 所在

// Bytes of the character at offset, by the engines' code rule.
std::size_t CodeLength(std::string_view text, std::size_t offset) {
    // A first byte at the very end counts as one byte, so a walk never steps past the text.
    return StartsTwoByteCode(static_cast<unsigned char>(text[offset])) && offset + 1 < text.size() ? 2 : 1;
}

// A field as one line of its table.
void AppendField(std::string& row, std::string_view field) {
    // Tab, CR, LF and backslash are escaped so that a field can't break its row or column. Only
    // one-byte characters are tested: in 95 5C the second byte equals a backslash and must be
    // copied as it is.
    for (std::size_t at = 0; at < field.size();) {
        const std::size_t length = CodeLength(field, at);
        const char c = field[at];
        if (length == 1 && (c == '\t' || c == '\r' || c == '\n' || c == '\\')) {
            row += '\\';
            row += c == '\t' ? 't' : c == '\r' ? 'r' : c == '\n' ? 'n' : '\\';
        } else {
            row.append(field.substr(at, length));
        }
        at += length;
    }
}

bool WriteRow(ResultSink& sink, std::string_view first, std::span<const std::string> rest) {
    std::string row;
    AppendField(row, first);
    for (const std::string& field : rest) {
        row += '\t';
        AppendField(row, field);
    }
    return sink.AppendResultLine(row);
}

std::vector<std::string> Numbers(std::span<const std::size_t> counts) {
    std::vector<std::string> numbers;
    for (const std::size_t count : counts) numbers.push_back(std::to_string(count));
    return numbers;
}

}  // namespace

HitTables::HitTables(std::span<const std::string> forms, std::string_view locationEnd)
    : forms_(forms.begin(), forms.end()), locationEnd_(locationEnd), hitsByForm_(forms.size(), 0) {}

void HitTables::Count(std::size_t form, std::string_view location) {
    // A form outside the list given at construction is ignored in both tables.
    if (form >= forms_.size()) return;
    ++hitsByForm_[form];
    const std::string prefix = LocationPrefix(location, locationEnd_);
    // The linear search keeps rows in the order their prefixes first came, at a cost that grows
    // with the number of rows.
    auto row = std::find_if(locations_.begin(), locations_.end(),
                            [&](const LocationRow& r) { return r.prefix == prefix; });
    // A new row starts with a zero for each form, so its columns line up with the header of forms.
    if (row == locations_.end()) row = locations_.insert(locations_.end(), {prefix, std::vector<std::size_t>(forms_.size(), 0)});
    ++row->hitsByForm[form];
}

// Cuts at the last middle dot and puts the end mark back: with "]" as the mark, "[A・2・15]" gives
// "[A・2]". Without a dot the location is returned whole.
std::string LocationPrefix(std::string_view location, std::string_view locationEnd) {
    std::size_t lastDot = std::string_view::npos;
    for (std::size_t at = 0; at < location.size(); at += CodeLength(location, at)) {
        if (location.substr(at).starts_with(kMiddleDot)) lastDot = at;
    }
    if (lastDot == std::string_view::npos) return std::string(location);
    std::string prefix(location.substr(0, lastDot));
    // The mark must begin after the dot, or it would overlap the part cut off.
    if (!locationEnd.empty() && location.ends_with(locationEnd) && location.size() - locationEnd.size() > lastDot) {
        prefix += locationEnd;
    }
    return prefix;
}

// Writes the form table, an empty line, then the location table, stopping at the first line the
// sink refuses.
bool WriteHitTables(const HitTables& tables, ResultSink& sink) {
    const std::string hitsHeader[] = {std::string(kHitsHeader)};
    if (!WriteRow(sink, kFormHeader, hitsHeader)) return false;
    for (std::size_t form = 0; form < tables.Forms().size(); ++form) {
        const std::string hits[] = {std::to_string(tables.HitsByForm()[form])};
        if (!WriteRow(sink, tables.Forms()[form], hits)) return false;
    }
    if (!sink.AppendResultLine("")) return false;
    if (!WriteRow(sink, kLocationHeader, tables.Forms())) return false;
    for (const HitTables::LocationRow& row : tables.Locations()) {
        if (!WriteRow(sink, row.prefix, Numbers(row.hitsByForm))) return false;
    }
    return true;
}
