#include "results/result_charts.h"

#include <algorithm>
#include <numeric>
#include <vector>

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

// The text of a location end mark: the first character of the setting.
std::string LocationEndMark(const SearchSettings& settings) {
    std::string mark;
    if (const auto code = FirstCharCode(settings.KwicPosEnd)) AppendCodeText(mark, *code);
    return mark;
}

// A path's last part, after its last separator.
std::string FileNameOf(std::string_view path) {
    std::size_t start = 0;
    for (std::size_t at = 0; at < path.size(); at += CharLength(path, at)) {
        if (path[at] == kPathSeparator || path[at] == '/') start = at + 1;
    }
    return std::string(path.substr(start));
}

}  // namespace

HitTables TabulateResult(const ResultHits& hits, const SearchSettings& settings) {
    HitTables tables(hits.Forms(), LocationEndMark(settings));
    for (const std::size_t index : ReportedOrder(hits)) {
        const ResultHit& hit = hits.Hits()[index];
        tables.Count(hit.form, hits.Location(hit));
    }
    return tables;
}

DispersionPlot PlotResult(const ResultHits& hits) {
    DispersionPlot plot;
    plot.forms.assign(hits.Forms().begin(), hits.Forms().end());
    std::vector<DispersionPlot::Band> bands;
    for (std::size_t file = 0; file < hits.Files().size(); ++file) {
        const std::uint64_t bytes = file < hits.FileBytes().size() ? hits.FileBytes()[file] : 0;
        bands.push_back({FileNameOf(hits.Files()[file]), bytes, {}, std::nullopt});
    }
    for (const std::size_t index : ReportedOrder(hits)) {
        const ResultHit& hit = hits.Hits()[index];
        if (hit.file >= bands.size()) continue;
        DispersionPlot::Band& band = bands[hit.file];
        const double position = band.bytes == 0 ? 0.0 : static_cast<double>(hit.hitBegin) / static_cast<double>(band.bytes);
        band.strokes.push_back({std::min(position, 1.0), hit.form, hit.fileOrder});
    }
    for (DispersionPlot::Band& band : bands) {
        if (!band.strokes.empty() || hits.Kind() == ResultKind::Kwic) plot.bands.push_back(std::move(band));
    }
    return plot;
}
