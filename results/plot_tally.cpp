/*
 * Collects a search's hits as small records of fixed size and turns them into a plot once the
 * search is over. OnFileStart opens a band, OnHit and OnFileRead write to the last one, and each
 * place keeps its band's index in bands_. A full buffer is appended to the temporary file, so the
 * file followed by the buffer holds the hits in the order they came, and Plot numbers them by that
 * order. While problem_ holds a reason, Plot gives nothing; OnSearchStart clears it.
 */
#include "results/plot_tally.h"

#include <algorithm>

#include "results/hit_context.h"
#include "results/result_charts.h"

// A buffer of 0 places becomes 1: Plot reads the file back heldPlaces_ at a time and would not
// advance by 0.
PlotTally::PlotTally(ResultKind kind, bool byMatchedText, std::size_t heldPlaces)
    : kind_(kind), byMatchedText_(byMatchedText), heldPlaces_(std::max<std::size_t>(1, heldPlaces)) {
    held_.reserve(heldPlaces_);
}

void PlotTally::OnSearchStart() {
    forms_.clear();
    matchedForms_.Clear();
    bands_.clear();
    held_.clear();
    spilled_.reset();
    problem_.clear();
}

Flow PlotTally::OnKey(std::span<const std::string> forms) {
    // By matched text the list stays empty here, since FormOf appends to it and numbers the texts
    // by their index.
    if (!byMatchedText_) forms_.assign(forms.begin(), forms.end());
    return Flow::Go;
}

Flow PlotTally::OnFileStart(std::string_view path, TextEncoding) {
    // A GREP plot has a band only for a file with hits.
    if (kind_ == ResultKind::Grep && !bands_.empty() && bands_.back().hits == 0) bands_.pop_back();
    // A band dropped above had no hits, so no place holds the index that this band takes over.
    bands_.push_back({FileNameOf(path), 0, 0});
    return Flow::Go;
}

Flow PlotTally::OnHit(const SearchHit& hit) {
    if (bands_.empty()) return Flow::Go;
    ++bands_.back().hits;
    std::size_t form = hit.form;
    if (byMatchedText_) {
        AssignMatchedText(matched_, hit);
        form = matchedForms_.FormOf(matched_, forms_);
    }
    held_.push_back({hit.hitBegin, static_cast<std::uint32_t>(form), static_cast<std::uint32_t>(bands_.size() - 1)});
    // Spill runs only when this hit has filled the buffer; if it fails, the search is told to
    // stop.
    return held_.size() < heldPlaces_ || Spill() ? Flow::Go : Flow::Fail;
}

void PlotTally::OnFileRead(std::uint64_t bytes) {
    if (!bands_.empty()) bands_.back().bytes = bytes;
}

bool PlotTally::Spill() {
    if (!spilled_) spilled_ = TemporaryFile::Make(problem_);
    if (!spilled_) return false;
    if (!spilled_->Append(held_.data(), held_.size() * sizeof(Place))) {
        problem_ = spilled_->Problem();
        return false;
    }
    held_.clear();
    return true;
}

std::optional<DispersionPlot> PlotTally::Plot(const LayoutOf& layoutOf) {
    if (!problem_.empty()) return std::nullopt;
    DispersionPlot plot;
    plot.forms = forms_;
    constexpr std::size_t kNoBand = static_cast<std::size_t>(-1);
    // A band left out keeps kNoBand, which no place looks up, because such a band has no hits.
    std::vector<std::size_t> drawnBand(bands_.size(), kNoBand);
    for (std::size_t band = 0; band < bands_.size(); ++band) {
        if (kind_ == ResultKind::Grep && bands_[band].hits == 0) continue;
        drawnBand[band] = plot.bands.size();
        plot.bands.push_back({bands_[band].name, bands_[band].bytes, {}, bands_[band].hits, std::nullopt});
    }
    std::vector<StrokeColumns> columns(plot.bands.size());
    {
        const DispersionLayout layout = layoutOf(plot);
        std::size_t hit = 0;
        const auto draw = [&](std::span<const Place> places) {
            for (const Place& place : places) {
                const std::size_t band = drawnBand[place.band];
                const std::uint64_t bytes = plot.bands[band].bytes;
                const double position = bytes == 0 ? 0.0 : static_cast<double>(place.offset) / static_cast<double>(bytes);
                const DispersionPlot::Stroke stroke{std::min(position, 1.0), place.form, hit++, 1};
                columns[band].Add(layout.XAt(band, stroke.position), stroke);
            }
        };
        if (spilled_) {
            std::vector<Place> read(heldPlaces_);
            for (std::uint64_t at = 0; at < spilled_->Size(); at += read.size() * sizeof(Place)) {
                read.resize(std::min<std::uint64_t>(heldPlaces_, (spilled_->Size() - at) / sizeof(Place)));
                if (!spilled_->ReadAt(at, read.data(), read.size() * sizeof(Place))) {
                    problem_ = spilled_->Problem();
                    return std::nullopt;
                }
                draw(read);
            }
        }
        // The buffer holds the latest hits, so it is drawn after the file to keep the hit numbers
        // in reported order.
        draw(held_);
    }
    for (std::size_t band = 0; band < plot.bands.size(); ++band) {
        for (const DispersionLayout::DrawnStroke& drawn : columns[band].Drawn()) plot.bands[band].strokes.push_back(drawn.stroke);
    }
    return plot;
}
