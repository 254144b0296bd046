#pragma once

#include <wx/panel.h>

#include "results/hit_tables.h"

class wxListCtrl;
class wxStaticText;

// The hit tables as lists, one above the other: the hits of each key form, for the tables of
// many files the hits of each file by form, and the hits of each part of the work by form.
class CHitTablesPanel final : public wxPanel {
public:
    explicit CHitTablesPanel(wxWindow* parent);

    void ShowTables(const HitTables& tables);

private:
    wxListCtrl* forms_;
    wxStaticText* filesCaption_;
    wxListCtrl* files_;
    wxListCtrl* locations_;
};
