#include "platform/wx/wx_services.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "platform/wx/wx_text.h"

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

std::optional<std::string> WxClipboard::Text() const {
    wxClipboardLocker locker;
    if (!locker || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) return std::nullopt;
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data)) return std::nullopt;
    return WxToCp932(data.GetText());
}
