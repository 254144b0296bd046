/*
 * Prints and previews the text of a styled-text control through the wxWidgets print classes. One
 * object serves all the print commands of a window, and its page set-up is the state they share:
 * each job starts from it, and an accepted set-up dialog or a successful print writes the choices
 * back for the next job.
 */
#include "app/printing/view_printing.h"

#include <memory>

#include <wx/printdlg.h>

#include "app/printing/view_printout.h"
#include "app/wx_command_id.h"
#include "platform/wx/wx_message_box.h"
#include "res/resource_ids.h"
#include "res/string_table.h"

namespace {

// Millimetres: an inch and a quarter at the sides, an inch above and below.
constexpr int kSideMargin = 32;
constexpr int kTopMargin = 25;

}  // namespace

CViewPrinting::CViewPrinting(wxWindow& owner, wxStyledTextCtrl& view) : owner_(owner), view_(view) {
    pageSetup_.SetMarginTopLeft(wxPoint(kSideMargin, kTopMargin));
    pageSetup_.SetMarginBottomRight(wxPoint(kSideMargin, kTopMargin));
}

wxString CViewPrinting::Title() const { return wxGetTopLevelParent(&owner_)->GetLabel(); }

void CViewPrinting::Print(bool withDialog) {
    wxPrintDialogData data(pageSetup_.GetPrintData());
    wxPrinter printer(&data);
    CViewPrintout printout(Title(), view_, std::make_shared<CPrintFace>(view_), pageSetup_);
    // Print returns false for a cancelled or failed job, and the settings kept so far then stay.
    if (printer.Print(&owner_, &printout, withDialog)) pageSetup_.SetPrintData(printer.GetPrintDialogData().GetPrintData());
}

void CViewPrinting::Preview() {
    // Both printouts share this one face, so the job lasts until the last holder lets go of it.
    const auto face = std::make_shared<CPrintFace>(view_);
    wxPrintDialogData data(pageSetup_.GetPrintData());
    auto* preview = new wxPrintPreview(new CViewPrintout(Title(), view_, face, pageSetup_),
                                       new CViewPrintout(Title(), view_, face, pageSetup_), &data);
    if (!preview->IsOk()) {
        // The preview owns both printouts, so this frees them too; otherwise the frame below takes
        // over the preview.
        delete preview;
        ShowProgramMessage(&owner_, strings::kNoPrinterForPreview, "");
        return;
    }
    auto* frame = new wxPreviewFrame(preview, &owner_, Title(), wxDefaultPosition, owner_.GetSize());
    frame->Initialize();
    frame->Show();
}

void CViewPrinting::PrinterSetup() {
    wxPageSetupDialog dialog(&owner_, &pageSetup_);
    if (dialog.ShowModal() == wxID_OK) pageSetup_ = dialog.GetPageSetupDialogData();
}

void BindPrintCommands(wxWindow& owner, wxStyledTextCtrl& view) {
    // Each handler copies this pointer, which keeps the object alive after the function returns.
    const auto printing = std::make_shared<CViewPrinting>(owner, view);
    BindCommand(owner, ids::kFilePrintSetup, [printing] { printing->PrinterSetup(); });
    BindCommand(owner, ids::kFilePrint, [printing] { printing->Print(true); });
    BindCommand(owner, ids::kFilePrintDirect, [printing] { printing->Print(false); });
    BindCommand(owner, ids::kFilePrintPreview, [printing] { printing->Preview(); });
}
