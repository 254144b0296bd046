#pragma once

#include "app/dialogs/template_dialog.h"

// The About box, dialog 100.
class CVersionInfoDlg final : public CTemplateDialog {
public:
    explicit CVersionInfoDlg(wxWindow* parent);
};
