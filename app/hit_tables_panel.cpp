/*
 * Shows hit tables as report lists stacked in one panel. The constructor builds every list once,
 * and each ShowTables call refills them from rows of CP932 text whose first row is the heads. The
 * list by file and its caption are hidden or shown according to the tables given.
 */
#include "app/hit_tables_panel.h"

#include <string>
#include <vector>

#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "platform/wx/wx_text.h"
#include "res/string_table.h"

namespace {

wxListCtrl* NewList(wxWindow* parent) {
    return new wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL);
}

// Fills a list with a table: its first row the column heads, its first textColumns columns
// text, the others counts, set to the right.
void Fill(wxListCtrl& list, const TableRows& rows, std::size_t textColumns = 1) {
    list.ClearAll();
    // rows must hold at least the head row: front() on an empty table is undefined.
    const std::vector<std::string>& heads = rows.front();
    for (std::size_t column = 0; column < heads.size(); ++column) {
        list.AppendColumn(Cp932ToWx(heads[column]), column < textColumns ? wxLIST_FORMAT_LEFT : wxLIST_FORMAT_RIGHT);
    }
    for (std::size_t row = 1; row < rows.size(); ++row) {
        // Row 0 became the heads, so table row 1 is list item 0.
        const long item = list.InsertItem(static_cast<long>(row - 1), Cp932ToWx(rows[row][0]));
        for (std::size_t column = 1; column < rows[row].size(); ++column) {
            list.SetItem(item, static_cast<int>(column), Cp932ToWx(rows[row][column]));
        }
    }
    for (int column = 0; column < static_cast<int>(heads.size()); ++column) {
        // As wide as the wider of its head and its widest field.
        list.SetColumnWidth(column, wxLIST_AUTOSIZE);
        // The width fitted to the fields has to be read before the next call replaces it with the
        // head's.
        const int fields = list.GetColumnWidth(column);
        list.SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
        if (fields > list.GetColumnWidth(column)) list.SetColumnWidth(column, fields);
    }
}

}  // namespace

CHitTablesPanel::CHitTablesPanel(wxWindow* parent)
    : wxPanel(parent), forms_(NewList(this)), filesCaption_(new wxStaticText(this, wxID_ANY, Utf8ToWx(strings::kFilesCaption))),
      files_(NewList(this)), locations_(NewList(this)) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, Utf8ToWx(strings::kFormsCaption)), 0, wxLEFT | wxRIGHT | wxTOP, 8);
    sizer->Add(forms_, 1, wxEXPAND | wxALL, 8);
    sizer->Add(filesCaption_, 0, wxLEFT | wxRIGHT, 8);
    sizer->Add(files_, 1, wxEXPAND | wxALL, 8);
    sizer->Add(new wxStaticText(this, wxID_ANY, Utf8ToWx(strings::kLocationsCaption)), 0, wxLEFT | wxRIGHT, 8);
    // Twice the share of the others: a half of the spare height when all three lists show, two
    // thirds when the files list is hidden.
    sizer->Add(locations_, 2, wxEXPAND | wxALL, 8);
    SetSizer(sizer);
    filesCaption_->Hide();
    files_->Hide();
}

void CHitTablesPanel::ShowTables(const HitTables& tables) {
    Fill(*forms_, FormTableRows(tables));
    filesCaption_->Show(tables.ByFile());
    files_->Show(tables.ByFile());
    // A hidden files list keeps its old rows; they are replaced before it is shown with new
    // tables.
    if (tables.ByFile()) Fill(*files_, FileTableRows(tables));
    Fill(*locations_, LocationTableRows(tables), LocationTextColumns(tables));
    // Show() does not move the neighbours by itself; the sizer has to share out the height again.
    Layout();
}
