/*
 * Splits the view's text into pages and draws them on request. A measuring pass records the
 * position where each page starts, and drawing a page formats the text from its start to the next
 * one's. Both passes use the same scaling and rectangles, so the breaks agree.
 */
#include "app/printing/view_printout.h"

CViewPrintout::CViewPrintout(const wxString& title, wxStyledTextCtrl& view, std::shared_ptr<CPrintFace> face,
                             const wxPageSetupDialogData& pageSetup)
    : wxPrintout(title), view_(view), face_(std::move(face)), pageSetup_(pageSetup) {}

void CViewPrintout::OnPreparePrinting() {
    // The face must change before the pages are counted, since its widths decide where lines and
    // pages break.
    face_->Begin();
    // Long lines wrap on paper as on screen, where the view turns wrapping off while no line
    // is long enough to need it.
    view_.SetPrintWrapMode(wxSTC_WRAP_CHAR);
    view_.SetPrintColourMode(wxSTC_PRINT_BLACKONWHITE);
    pageStarts_.clear();
    if (wxDC* dc = GetDC()) CountPages(*dc);
}

void CViewPrintout::CountPages(wxDC& dc) {
    MapScreenSizeToPaper();
    const wxRect page = GetLogicalPaperRect();
    const wxRect text = GetLogicalPageMarginsRect(pageSetup_);
    const int length = view_.GetLength();
    int start = 0;
    do {
        pageStarts_.push_back(start);
        // False only measures. With a length of 5000 and returns of 2100, 4200 and 5000, the
        // starts are 0, 2100 and 4200: three pages.
        const int next = view_.FormatRange(false, start, length, &dc, &dc, text, page);
        // Without progress the loop would never end; an empty text stops here with its one page.
        if (next <= start) break;
        start = next;
    } while (start < length);
}

void CViewPrintout::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) {
    if (pageStarts_.empty()) {
        if (wxDC* dc = GetDC()) CountPages(*dc);
    }
    *minPage = 1;
    *maxPage = static_cast<int>(pageStarts_.size());
    *selPageFrom = *minPage;
    *selPageTo = *maxPage;
}

bool CViewPrintout::HasPage(int page) { return page >= 1 && page <= static_cast<int>(pageStarts_.size()); }

bool CViewPrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (dc == nullptr || !HasPage(page)) return false;
    MapScreenSizeToPaper();
    const auto index = static_cast<std::size_t>(page - 1);
    // The last page has no following start and runs to the end of the text.
    const int end = index + 1 < pageStarts_.size() ? pageStarts_[index + 1] : view_.GetLength();
    view_.FormatRange(true, pageStarts_[index], end, dc, dc, GetLogicalPageMarginsRect(pageSetup_),
                      GetLogicalPaperRect());
    return true;
}
