#pragma once

#include <wx/dialog.h>

// The About box, dialog 100.
class CVersionInfoDlg final : public wxDialog {
public:
    explicit CVersionInfoDlg(wxWindow* parent);
};
