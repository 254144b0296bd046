#include "app/chart_windows.h"

#include <string_view>
#include <utility>

#include <wx/dialog.h>
#include <wx/sizer.h>

#include "app/dispersion_panel.h"
#include "app/hit_tables_panel.h"
#include "app/zanod_view.h"
#include "frame/main_frame.h"
#include "platform/wx/wx_text.h"
#include "res/string_table.h"
#include "results/result_charts.h"

namespace {

// A window beside the main one that holds one panel; closing it only hides it.
wxDialog* NewChartWindow(wxWindow& owner, std::string_view title, const wxSize& size) {
    auto* window = new wxDialog(&owner, wxID_ANY, Utf8ToWx(title), wxDefaultPosition, size,
                                wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX);
    window->Bind(wxEVT_CLOSE_WINDOW, [window](wxCloseEvent&) { window->Hide(); });
    window->SetSizer(new wxBoxSizer(wxVERTICAL));
    return window;
}

void Present(wxDialog& window, wxWindow& panel) {
    window.GetSizer()->Add(&panel, 1, wxEXPAND);
    window.Layout();
}

}  // namespace

CChartWindows::CChartWindows(wxWindow& owner, CMainFrame& frame, CZanodView& view, std::function<bool()> searching)
    : owner_(owner), frame_(frame), view_(view), searching_(std::move(searching)) {}

void CChartWindows::ShowTables() {
    if (tablesWindow_ == nullptr) {
        tablesWindow_ = NewChartWindow(owner_, strings::kTablesTitle, wxSize(480, 520));
        tables_ = new CHitTablesPanel(tablesWindow_);
        Present(*tablesWindow_, *tables_);
    }
    FillTables();
    tablesWindow_->Show();
    tablesWindow_->Raise();
}

void CChartWindows::ShowPlot() {
    if (plotWindow_ == nullptr) {
        plotWindow_ = NewChartWindow(owner_, strings::kPlotTitle, wxSize(820, 300));
        plot_ = new CDispersionPanel(plotWindow_, [this](std::size_t hit) { ShowHitLine(hit); });
        Present(*plotWindow_, *plot_);
    }
    FillPlot();
    plotWindow_->Show();
    plotWindow_->Raise();
}

void CChartWindows::Follow() {
    if (tablesWindow_ != nullptr && tablesWindow_->IsShown()) FillTables();
    if (plotWindow_ != nullptr && plotWindow_->IsShown()) FillPlot();
}

void CChartWindows::FillTables() { tables_->ShowTables(TabulateResult(frame_.CurrentHits(), frame_.Settings())); }

void CChartWindows::FillPlot() {
    DispersionPlot plot = PlotResult(frame_.CurrentHits());
    // A result cut short stopped in the file of its last band, as far as it had read.
    if (const auto& reached = frame_.ResultCutShortAt(); reached && !plot.bands.empty()) {
        plot.bands.back().stop =
            reached->bytesTotal > 0 ? static_cast<double>(reached->bytesDone) / static_cast<double>(reached->bytesTotal) : 1.0;
    }
    plot_->ShowPlot(std::move(plot));
}

void CChartWindows::ShowHitLine(std::size_t hit) {
    if (searching_()) return;
    // The hits know their lines in the result as written; an edited view has others.
    if (view_.EditedSinceResult()) return;
    for (const ResultHit& shown : frame_.CurrentHits().Hits()) {
        if (shown.fileOrder != hit) continue;
        // The line selected whole and in sight; the view takes the keyboard for when the main
        // window is next active, while the plot stays where the user clicks.
        const int line = static_cast<int>(shown.textLine);
        view_.FinishResult();
        view_.GotoLine(line);
        view_.SetSelection(view_.PositionFromLine(line), view_.GetLineEndPosition(line));
        view_.SetFocus();
        return;
    }
}
