/*
 * Builds the About box from its template, with Escape answering as OK.
 */
#include "app/version_info_dlg.h"

#include <wx/button.h>

#include "res/resource_ids.h"

CVersionInfoDlg::CVersionInfoDlg(wxWindow* parent) : CTemplateDialog(parent, VersionInfoDialog()) {
    SetEscapeId(wxID_OK);
    Find<wxButton>(ids::kOk)->SetFocus();
}
