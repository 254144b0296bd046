#pragma once

#include <memory>
#include <vector>

#include <wx/cmndata.h>
#include <wx/print.h>
#include <wx/stc/stc.h>

#include "app/printing/print_face.h"

// The view's whole text, page by page, laid out by the styled-text control inside the page
// set-up's margins. The pages are counted once the printout has its device.
class CViewPrintout final : public wxPrintout {
public:
    CViewPrintout(const wxString& title, wxStyledTextCtrl& view, std::shared_ptr<CPrintFace> face,
                  const wxPageSetupDialogData& pageSetup);

    void OnPreparePrinting() override;
    void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;

private:
    // Where each page starts, in logical units of screen pixels from the paper's corner; one
    // page at least, an empty one for an empty text.
    void CountPages(wxDC& dc);

    wxStyledTextCtrl& view_;
    std::shared_ptr<CPrintFace> face_;
    wxPageSetupDialogData pageSetup_;
    std::vector<int> pageStarts_;
};
