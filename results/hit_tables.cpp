/*
 * Counts hits by form, by location prefix and, if asked, by file, and lays the counts out as
 * tab-separated tables. A hit's location is first resolved to a row by RowOf, whose index
 * CountInRow then takes, so a caller can look a location up once and count many hits in it. The
 * counter vectors run parallel to the forms and must grow with them. For output the tables become
 * rows of strings first, and fields are escaped only when they are written to the sink.
 */
#include "results/hit_tables.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "results/natural_order.h"
#include "search/char_code.h"
#include "texts/cp932_texts.h"

namespace {

// A field as one line of its table.
void AppendField(std::string& row, std::string_view field) {
    // Steps by whole codes, because the second byte of a CP932 pair can equal a backslash (0x5C)
    // and must not be escaped as one.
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

bool WriteRows(ResultSink& sink, const TableRows& rows) {
    for (const std::vector<std::string>& fields : rows) {
        std::string row;
        for (const std::string& field : fields) {
            // Compares addresses, not texts, so a later field that equals the first still gets its
            // tab.
            if (&field != &fields.front()) row += '\t';
            AppendField(row, field);
        }
        if (!sink.AppendResultLine(row)) return false;
    }
    return true;
}

// The column heads of a table of counts by form: heads, then the forms.
std::vector<std::string> HeadsBeforeForms(const HitTables& tables, const std::vector<std::string_view>& heads) {
    std::vector<std::string> row(heads.begin(), heads.end());
    row.insert(row.end(), tables.Forms().begin(), tables.Forms().end());
    return row;
}

void AppendCounts(std::vector<std::string>& row, const std::vector<std::size_t>& hitsByForm) {
    for (const std::size_t hits : hitsByForm) row.push_back(std::to_string(hits));
}

}  // namespace

HitTables::HitTables(std::span<const std::string> forms, std::string_view locationEnd, bool byFile)
    : forms_(forms.begin(), forms.end()), locationEnd_(locationEnd), byFile_(byFile), hitsByForm_(forms.size(), 0) {}

std::size_t HitTables::AddFile(std::string_view name) {
    files_.push_back({std::string(name), std::vector<std::size_t>(forms_.size(), 0)});
    rowOfPrefix_.resize(files_.size());
    return files_.size() - 1;
}

void HitTables::Count(std::size_t form, std::string_view location, std::size_t file) {
    // An unknown form is dropped before RowOf, which would otherwise add a row of zeros.
    if (form < forms_.size()) CountInRow(form, RowOf(location, file));
}

std::size_t HitTables::RowOf(std::string_view location, std::size_t file) {
    std::string prefix = LocationPrefix(location, locationEnd_);
    // The next free index is offered as the value: with 3 rows a new prefix gets 3, while a known
    // one keeps its own. Without files, one map serves the whole search.
    const auto [row, isNew] = rowOfPrefix_[byFile_ ? file : 0].try_emplace(prefix, locations_.size());
    if (isNew) locations_.push_back({std::move(prefix), std::vector<std::size_t>(forms_.size(), 0), file});
    return row->second;
}

void HitTables::CountInRow(std::size_t form, std::size_t row) {
    if (form >= forms_.size()) return;
    ++hitsByForm_[form];
    ++locations_[row].hitsByForm[form];
    // The row remembers its file, so the caller passes no file here.
    if (byFile_) ++files_[locations_[row].file].hitsByForm[form];
}

std::size_t HitTables::FormOfText(std::string_view text) {
    // A text not met before extends forms_, and the counters below then gain a zero column, so
    // that the returned form is a valid index in them. Rows found earlier keep their indices.
    const std::size_t form = formOfText_.FormOf(text, forms_);
    if (hitsByForm_.size() < forms_.size()) {
        hitsByForm_.push_back(0);
        for (LocationRow& row : locations_) row.hitsByForm.push_back(0);
        for (FileRow& row : files_) row.hitsByForm.push_back(0);
    }
    return form;
}

// Cuts a location at its last middle dot and puts the closing mark back: with the mark ">",
// "<a・b・3>" gives "<a・b>". A location without a dot is returned whole.
std::string LocationPrefix(std::string_view location, std::string_view locationEnd) {
    std::size_t lastDot = std::string_view::npos;
    // Moving by whole codes keeps the dot's bytes from being matched across two neighbouring
    // characters.
    for (std::size_t at = 0; at < location.size(); at += CodeLength(location, at)) {
        if (location.substr(at).starts_with(texts::kMiddleDot)) lastDot = at;
    }
    if (lastDot == std::string_view::npos) return std::string(location);
    std::string prefix(location.substr(0, lastDot));
    // The mark must begin after the dot; one that overlaps it is not added again.
    if (!locationEnd.empty() && location.ends_with(locationEnd) && location.size() - locationEnd.size() > lastDot) {
        prefix += locationEnd;
    }
    return prefix;
}

TableRows FormTableRows(const HitTables& tables) {
    TableRows rows = {{std::string(texts::kFormColumn), std::string(texts::kHitsColumn)}};
    for (std::size_t form = 0; form < tables.Forms().size(); ++form) {
        rows.push_back({tables.Forms()[form], std::to_string(tables.HitsByForm()[form])});
    }
    return rows;
}

TableRows LocationTableRows(const HitTables& tables) {
    TableRows rows = {HeadsBeforeForms(tables, tables.ByFile() ? std::vector<std::string_view>{texts::kFileColumn, texts::kLocationColumn}
                                                                : std::vector<std::string_view>{texts::kLocationColumn})};
    // The parts in the order a reader counts them (巻二 before 巻十), as the location sort has
    // them; by file, each file's apart.
    const std::vector<HitTables::LocationRow>& locations = tables.Locations();
    // Keys are built once per location rather than in each comparison, and indices are sorted
    // because the tables are read-only here.
    std::vector<std::string> keys;
    keys.reserve(locations.size());
    for (const HitTables::LocationRow& location : locations) keys.push_back(NaturalOrderKey(location.prefix));
    std::vector<std::size_t> order(locations.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::tie(locations[a].file, keys[a]) < std::tie(locations[b].file, keys[b]);
    });
    for (const std::size_t index : order) {
        const HitTables::LocationRow& location = locations[index];
        std::vector<std::string>& row = rows.emplace_back();
        if (tables.ByFile()) row.push_back(tables.Files()[location.file].name);
        row.push_back(location.prefix);
        AppendCounts(row, location.hitsByForm);
    }
    return rows;
}

TableRows FileTableRows(const HitTables& tables) {
    TableRows rows = {HeadsBeforeForms(tables, {texts::kFileColumn})};
    // The row starts with one field, the file's name, and the counts follow in the order of the
    // heads.
    for (const HitTables::FileRow& file : tables.Files()) AppendCounts(rows.emplace_back(1, file.name), file.hitsByForm);
    return rows;
}

// Must agree with the heads LocationTableRows puts before the forms: file and location, or
// location alone.
std::size_t LocationTextColumns(const HitTables& tables) { return tables.ByFile() ? 2 : 1; }

// The order is forms, files if counted, then locations, with an empty line between tables; the
// first line the sink refuses ends the writing.
bool WriteHitTables(const HitTables& tables, ResultSink& sink) {
    return WriteRows(sink, FormTableRows(tables)) && sink.AppendResultLine("") &&
           (!tables.ByFile() || (WriteRows(sink, FileTableRows(tables)) && sink.AppendResultLine(""))) &&
           WriteRows(sink, LocationTableRows(tables));
}
