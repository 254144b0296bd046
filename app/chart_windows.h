#pragma once

#include <cstddef>
#include <functional>

class CDispersionPanel;
class CHitTablesPanel;
class CMainFrame;
class CZanodView;
class wxDialog;
class wxWindow;

// The windows that show the current result as tables and as a dispersion plot, beside the main
// window, each opened by its menu entry and hidden when closed. They follow the result: what
// is open is made anew when a command may have brought a new result, from the frame's hits in
// the order the search reported them, so a sorted result shows the same. A click on a stroke
// of the plot selects its hit's line in the view, unless a search is running (the hits are
// the search's then) or the view no longer holds the result unedited.
class CChartWindows {
public:
    CChartWindows(wxWindow& owner, CMainFrame& frame, CZanodView& view, std::function<bool()> searching);

    void ShowTables();
    void ShowPlot();
    // The result may have changed.
    void Follow();

private:
    void ShowHitLine(std::size_t hit);
    void FillTables();
    void FillPlot();

    wxWindow& owner_;
    CMainFrame& frame_;
    CZanodView& view_;
    std::function<bool()> searching_;
    wxDialog* tablesWindow_ = nullptr;
    CHitTablesPanel* tables_ = nullptr;
    wxDialog* plotWindow_ = nullptr;
    CDispersionPanel* plot_ = nullptr;
};
