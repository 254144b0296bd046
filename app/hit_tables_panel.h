#pragma once

#include <wx/panel.h>

#include "results/hit_tables.h"

class wxListCtrl;

// The hit tables as two lists, one above the other: the hits of each key form, and the hits of
// each part of the work by form.
class CHitTablesPanel final : public wxPanel {
public:
    explicit CHitTablesPanel(wxWindow* parent);

    void ShowTables(const HitTables& tables);

private:
    wxListCtrl* forms_;
    wxListCtrl* locations_;
};
