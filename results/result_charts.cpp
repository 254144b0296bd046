/*
 * Makes the tables and the plot of a finished result by walking its hits through ReportedOrder,
 * which sorts indices and leaves the result itself as it is. The order matters beyond the rows:
 * for a regular expression both start with no forms and number the matched texts as they come, so
 * another order would give other form numbers.
 */
#include "results/result_charts.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "results/matched_text_forms.h"
#include "search/mbcs.h"
#include "platform/native_path.h"

namespace {

// The hits' indices in the order the search reported them.
std::vector<std::size_t> ReportedOrder(const ResultHits& hits) {
    std::vector<std::size_t> order(hits.Size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return hits.Hits()[a].fileOrder < hits.Hits()[b].fileOrder;
    });
    return order;
}

}  // namespace

std::string FileNameOf(std::string_view path) {
    std::size_t start = 0;
    // Steps by whole characters, because the second byte of a CP932 character can equal "\" (表 is
    // 0x95 0x5C) and would otherwise cut the name there. A path that ends in a separator gives an
    // empty name.
    for (std::size_t at = 0; at < path.size(); at += CharLength(path, at)) {
        if (path[at] == kPathSeparator || path[at] == '/') start = at + 1;
    }
    return std::string(path.substr(start));
}

std::string LocationEndMark(const SearchSettings& settings) {
    std::string mark;
    if (const auto code = FirstCharCode(settings.KwicPosEnd)) AppendCodeText(mark, *code);
    return mark;
}

HitTables TabulateResult(const ResultHits& hits, const SearchSettings& settings) {
    const std::vector<std::size_t> order = ReportedOrder(hits);
    // A regular expression has one form: its hits are told apart by the texts they matched, in
    // the order each first came.
    const bool byText = hits.RegularExpression();
    HitTables tables(byText ? std::span<const std::string>{} : hits.Forms(), LocationEndMark(settings),
                     hits.Kind() == ResultKind::Kwic && hits.FileLines());
    // Every file is added before any hit is counted, so that hit.file matches the index AddFile
    // gave and files without hits have a row too.
    if (tables.ByFile()) {
        for (const std::string& file : hits.Files()) tables.AddFile(file);
    }
    for (const std::size_t index : order) {
        const ResultHit& hit = hits.Hits()[index];
        tables.Count(byText ? tables.FormOfText(hits.Matched(hit)) : hit.form, hits.Location(hit), hit.file);
    }
    return tables;
}

DispersionPlot PlotResult(const ResultHits& hits) {
    DispersionPlot plot;
    plot.forms.assign(hits.Forms().begin(), hits.Forms().end());
    // A regular expression's strokes are coloured by the texts its hits matched, as the tables
    // count them.
    MatchedTextForms matchedForms;
    if (hits.RegularExpression()) plot.forms.clear();
    std::vector<DispersionPlot::Band> bands;
    for (std::size_t file = 0; file < hits.Files().size(); ++file) {
        // A file with no size recorded counts as 0 bytes, which puts its strokes at position 0.0.
        const std::uint64_t bytes = file < hits.FileBytes().size() ? hits.FileBytes()[file] : 0;
        bands.push_back({FileNameOf(hits.Files()[file]), bytes, {}, 0, std::nullopt});
    }
    for (const std::size_t index : ReportedOrder(hits)) {
        const ResultHit& hit = hits.Hits()[index];
        if (hit.file >= bands.size()) continue;
        DispersionPlot::Band& band = bands[hit.file];
        const double position = band.bytes == 0 ? 0.0 : static_cast<double>(hit.hitBegin) / static_cast<double>(band.bytes);
        const std::size_t form = hits.RegularExpression() ? matchedForms.FormOf(hits.Matched(hit), plot.forms) : hit.form;
        // A hit at byte 50 of 200 is placed at 0.25, and an offset past the size is held at 1.0.
        band.strokes.push_back({std::min(position, 1.0), form, hit.fileOrder, 1});
        ++band.hits;
    }
    // Empty bands are left out only now, because hit.file counts all files: with hits in files 0
    // and 2 only, file 2 must still be the third band while strokes are added.
    for (DispersionPlot::Band& band : bands) {
        if (!band.strokes.empty() || hits.Kind() == ResultKind::Kwic) plot.bands.push_back(std::move(band));
    }
    return plot;
}
