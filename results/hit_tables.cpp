#include "results/hit_tables.h"

#include <algorithm>
#include <numeric>

#include "results/natural_order.h"
#include "search/char_code.h"
#include "texts/cp932_texts.h"

namespace {

// A field as one line of its table.
void AppendField(std::string& row, std::string_view field) {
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
            if (&field != &fields.front()) row += '\t';
            AppendField(row, field);
        }
        if (!sink.AppendResultLine(row)) return false;
    }
    return true;
}

}  // namespace

HitTables::HitTables(std::span<const std::string> forms, std::string_view locationEnd)
    : forms_(forms.begin(), forms.end()), locationEnd_(locationEnd), hitsByForm_(forms.size(), 0) {}

void HitTables::Count(std::size_t form, std::string_view location) {
    if (form < forms_.size()) CountInRow(form, RowOf(location));
}

std::size_t HitTables::RowOf(std::string_view location) {
    std::string prefix = LocationPrefix(location, locationEnd_);
    const auto [row, isNew] = rowOfPrefix_.try_emplace(prefix, locations_.size());
    if (isNew) locations_.push_back({std::move(prefix), std::vector<std::size_t>(forms_.size(), 0)});
    return row->second;
}

void HitTables::CountInRow(std::size_t form, std::size_t row) {
    if (form >= forms_.size()) return;
    ++hitsByForm_[form];
    ++locations_[row].hitsByForm[form];
}

std::size_t HitTables::FormOfText(std::string_view text) {
    const std::size_t form = formOfText_.FormOf(text, forms_);
    if (hitsByForm_.size() < forms_.size()) {
        hitsByForm_.push_back(0);
        for (LocationRow& row : locations_) row.hitsByForm.push_back(0);
    }
    return form;
}

std::string LocationPrefix(std::string_view location, std::string_view locationEnd) {
    std::size_t lastDot = std::string_view::npos;
    for (std::size_t at = 0; at < location.size(); at += CodeLength(location, at)) {
        if (location.substr(at).starts_with(texts::kMiddleDot)) lastDot = at;
    }
    if (lastDot == std::string_view::npos) return std::string(location);
    std::string prefix(location.substr(0, lastDot));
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
    TableRows rows = {{std::string(texts::kLocationColumn)}};
    rows[0].insert(rows[0].end(), tables.Forms().begin(), tables.Forms().end());
    // The parts in the order a reader counts them (巻二 before 巻十), as the location sort has them.
    const std::vector<HitTables::LocationRow>& locations = tables.Locations();
    std::vector<std::string> keys;
    keys.reserve(locations.size());
    for (const HitTables::LocationRow& location : locations) keys.push_back(NaturalOrderKey(location.prefix));
    std::vector<std::size_t> order(locations.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    for (const std::size_t index : order) {
        const HitTables::LocationRow& location = locations[index];
        std::vector<std::string>& row = rows.emplace_back(1, location.prefix);
        for (const std::size_t hits : location.hitsByForm) row.push_back(std::to_string(hits));
    }
    return rows;
}

bool WriteHitTables(const HitTables& tables, ResultSink& sink) {
    return WriteRows(sink, FormTableRows(tables)) && sink.AppendResultLine("") &&
           WriteRows(sink, LocationTableRows(tables));
}
