#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/temporary_file.h"
#include "results/dispersion_plot.h"
#include "results/matched_text_forms.h"
#include "results/result_kind.h"
#include "search/search_events.h"

// The dispersion plot of a search, made as it reports its hits without keeping them in memory:
// the bands of PlotResult, each hit at its first byte, and of each band what is drawn, one stroke
// per form and pixel column with the exact number of hits there. The hits' places wait for the
// end of the search, when the layout is known, in a buffer of heldPlaces; beyond it they go to a
// temporary file (platform/temporary_file.h), read back once as the plot is made.
class PlotTally final : public SearchEvents {
public:
    static constexpr std::size_t kHeldPlaces = std::size_t{1} << 16;

    // byMatchedText colours the hits by the texts they matched, not by their forms (a
    // regular-expression key).
    PlotTally(ResultKind kind, bool byMatchedText, std::size_t heldPlaces = kHeldPlaces);

    void OnSearchStart() override;
    Flow OnKey(std::span<const std::string> forms) override;
    Flow OnFileStart(std::string_view path, TextEncoding encoding) override;
    Flow OnHit(const SearchHit& hit) override;
    void OnFileRead(std::uint64_t bytes) override;

    // The plot as layoutOf lays it out (its strokes do not move the layout): each band's strokes
    // are those drawn there. Nothing, the reason in Problem, when the temporary file failed.
    using LayoutOf = std::function<DispersionLayout(const DispersionPlot&)>;
    std::optional<DispersionPlot> Plot(const LayoutOf& layoutOf);
    const std::string& Problem() const { return problem_; }

private:
    struct Place {
        std::uint64_t offset = 0;
        std::uint32_t form = 0;
        std::uint32_t band = 0;
    };
    struct Band {
        std::string name;
        std::uint64_t bytes = 0;
        std::size_t hits = 0;
    };
    // Empties the buffer into the temporary file.
    bool Spill();

    ResultKind kind_;
    bool byMatchedText_;
    std::size_t heldPlaces_;
    std::vector<std::string> forms_;
    MatchedTextForms matchedForms_;
    std::string matched_;  // the text of the hit being placed by its text
    std::vector<Band> bands_;
    std::vector<Place> held_;
    std::optional<TemporaryFile> spilled_;
    std::string problem_;
};
