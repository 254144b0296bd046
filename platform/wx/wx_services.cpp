/*
 * Switches the wait cursor and reads the clipboard. The toolkit counts busy cursors, so busy_ lets
 * each begin have just one end, and the destructor ends a wait still running.
 */
#include "platform/wx/wx_services.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>


WxCursor::~WxCursor() { ShowArrowCursor(); }

void WxCursor::ShowWaitCursor() {
    if (busy_) return;
    wxBeginBusyCursor();
    busy_ = true;
}

void WxCursor::ShowArrowCursor() {
    if (!busy_) return;
    wxEndBusyCursor();
    busy_ = false;
}

std::optional<wxString> ClipboardText() {
    // Closes the clipboard again on every return.
    wxClipboardLocker locker;
    if (!locker || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) return std::nullopt;
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data)) return std::nullopt;
    return data.GetText();
}
