/*
 * Draws the plot of hits in a scrolling panel and turns clicks into hit numbers. ShowPlot and each
 * resize lead to Relayout, which builds layout_ from plot_ and the client width, sets the
 * scrollable size and asks for a repaint. OnPaint and OnLeftDown read positions from that same
 * layout_, so a click finds the stroke that was drawn there. Until the first Relayout there is no
 * layout, and both handlers check for that.
 */
#include "app/dispersion_panel.h"

#include <cmath>
#include <utility>

#include <wx/dcbuffer.h>

#include "platform/wx/wx_text.h"
#include "res/string_table.h"

namespace {

const wxColour kStopColour(0xD0, 0x00, 0x00);


constexpr int kScrollStep = 10;

wxColour ColourOf(std::string_view rgb) { return wxColour(wxString::FromUTF8(rgb.data(), rgb.size())); }

// Layout positions are fractions of a pixel; halves round away from zero, so 12.5 becomes 13.
int Pixel(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

CDispersionPanel::CDispersionPanel(wxWindow* parent, HitChosen chosen)
    : wxScrolled<wxWindow>(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxFULL_REPAINT_ON_RESIZE),
      chosen_(std::move(chosen)) {
    // wxAutoBufferedPaintDC requires this style. The toolkit then leaves the background alone, and
    // OnPaint clears it.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetScrollRate(0, kScrollStep);
    Bind(wxEVT_PAINT, &CDispersionPanel::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CDispersionPanel::OnLeftDown, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // Skip lets the scrolled window's own size handling run as well.
        event.Skip();
        Relayout();
    });
}

void CDispersionPanel::ShowPlot(DispersionPlot plot) {
    plot_ = std::move(plot);
    Relayout();
}

double CDispersionPanel::TextWidth(std::string_view cp932) const { return GetTextExtent(Cp932ToWx(cp932)).x; }

void CDispersionPanel::Relayout() {
    const int width = GetClientSize().x;
    // Must be rebuilt whenever plot_ changes, since OnPaint uses indexes of plot_ to look up
    // entries in the layout.
    layout_ = std::make_unique<DispersionLayout>(plot_, width, [this](std::string_view text) { return TextWidth(text); });
    SetVirtualSize(Pixel(layout_->Width()), Pixel(layout_->Height()));
    Refresh();
}

void CDispersionPanel::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    // Shifts the origin by the scroll position, so that everything below draws in layout
    // coordinates.
    DoPrepareDC(dc);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (!layout_) return;
    // The panel's font is also the one TextWidth measures with, so the texts match the widths the
    // layout was given.
    dc.SetFont(GetFont());
    dc.SetTextForeground(*wxBLACK);
    const int textHeight = dc.GetCharHeight();
    if (plot_.bands.empty() && plot_.forms.empty()) {
        dc.DrawText(Utf8ToWx(strings::kNoHitsToShow), Pixel(DispersionLayout::kMargin), Pixel(DispersionLayout::kMargin));
        return;
    }

    for (std::size_t form = 0; form < plot_.forms.size(); ++form) {
        const DispersionLayout::LegendEntry& entry = layout_->Legend()[form];
        // The colour depends on the form's index alone; the strokes below use the same function,
        // which keeps them in step with the legend.
        const wxColour colour = ColourOf(FormColour(form));
        dc.SetPen(wxPen(colour));
        dc.SetBrush(wxBrush(colour));
        dc.DrawRectangle(Pixel(entry.swatch.left), Pixel(entry.swatch.top), Pixel(entry.swatch.width),
                         Pixel(entry.swatch.height));
        dc.DrawText(Cp932ToWx(plot_.forms[form]), Pixel(entry.textLeft), Pixel(entry.textMiddle) - textHeight / 2);
    }

    for (std::size_t b = 0; b < plot_.bands.size(); ++b) {
        const DispersionPlot::Band& band = plot_.bands[b];
        const DispersionLayout::Box& box = layout_->Band(b);
        // This is the top of the text, which centres it on the band: a box at 40 of height 20 with
        // text 16 high gives 50 - 8 = 42.
        const int middle = Pixel(box.top + box.height / 2) - textHeight / 2;
        const wxString name = Cp932ToWx(band.name);
        dc.DrawText(name, Pixel(layout_->NameRight()) - dc.GetTextExtent(name).x, middle);
        dc.DrawText(Cp932ToWx(BandCountText(band)), Pixel(layout_->CountLeft()), middle);
        dc.SetPen(wxPen(wxColour(0x80, 0x80, 0x80)));
        dc.SetBrush(wxBrush(wxColour(0xf4, 0xf4, 0xf4)));
        dc.DrawRectangle(Pixel(box.left), Pixel(box.top), Pixel(box.width), Pixel(box.height));
        // Strokes come after the rectangle, which would paint over them, and stay a pixel inside
        // its outline.
        for (const DispersionLayout::DrawnStroke& drawn : layout_->DrawnStrokes(b)) {
            dc.SetPen(wxPen(ColourOf(FormColour(drawn.stroke.form)), 2));
            const int x = Pixel(drawn.x);
            dc.DrawLine(x, Pixel(box.top) + 1, x, Pixel(box.Bottom()) - 1);
        }
        if (band.stop) {
            // Where the search stopped reading: a red line through the band and past its edges.
            dc.SetPen(wxPen(kStopColour, 3, wxPENSTYLE_SHORT_DASH));
            const int x = Pixel(layout_->StopX(b));
            dc.DrawLine(x, Pixel(box.top) - 4, x, Pixel(box.Bottom()) + 4);
        }
    }

    dc.SetPen(wxPen(wxColour(0x80, 0x80, 0x80)));
    dc.SetTextForeground(wxColour(0x40, 0x40, 0x40));
    for (const DispersionLayout::Tick& tick : layout_->Ticks()) {
        const int x = Pixel(tick.x);
        dc.DrawLine(x, Pixel(layout_->TickTop()), x, Pixel(layout_->TickBottom()));
        const wxString label = Cp932ToWx(tick.label);
        // Centres the label on its tick: 30 pixels wide at x 100, it starts at 85.
        dc.DrawText(label, x - dc.GetTextExtent(label).x / 2, Pixel(layout_->LabelTop()));
    }
}

void CDispersionPanel::OnLeftDown(wxMouseEvent& event) {
    event.Skip();
    if (!layout_ || !chosen_) return;
    // The mouse position is relative to the visible part. Scrolled down by 100 pixels, a click at
    // y 30 is at 130 in the layout. A click that meets no hit does nothing.
    const wxPoint at = CalcUnscrolledPosition(event.GetPosition());
    if (const auto hit = layout_->HitAt(at.x, at.y)) chosen_(*hit);
}
