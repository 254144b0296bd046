#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include <wx/scrolwin.h>

#include "results/dispersion_plot.h"

// The dispersion plot drawn across the panel's width, laid out anew as the panel is resized;
// many bands scroll. A click on a stroke names its hit to the handler.
class CDispersionPanel final : public wxScrolled<wxWindow> {
public:
    using HitChosen = std::function<void(std::size_t hit)>;

    CDispersionPanel(wxWindow* parent, HitChosen chosen);

    void ShowPlot(DispersionPlot plot);

private:
    void Relayout();
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    double TextWidth(std::string_view cp932) const;

    HitChosen chosen_;
    DispersionPlot plot_;
    std::unique_ptr<DispersionLayout> layout_;  // of plot_ at the present width
};
