/*
 * Shows at most one splash window, which current_ points to while it is open. OpenSplash creates
 * it once allowed_ is set, and the timer and FilterSplashInput both end it through CloseSplash.
 * The window is on the heap and wxWidgets deletes it after Destroy.
 */
#include "app/startup_picture_wnd.h"

#include <wx/dcbuffer.h>

#include "res/splash.xpm"

bool CStartupPictureWnd::allowed_ = false;
CStartupPictureWnd* CStartupPictureWnd::current_ = nullptr;

void CStartupPictureWnd::SetSplashAllowed(bool allowed) { allowed_ = allowed; }

void CStartupPictureWnd::OpenSplash(wxWindow* parent) {
    if (!allowed_ || current_ != nullptr) return;
    const wxBitmap picture(splash_xpm);
    if (!picture.IsOk()) return;
    current_ = new CStartupPictureWnd(parent, picture);
    current_->ShowWithoutActivating();
    // The toolkit sizes an undecorated window only once it is shown.
    current_->SetClientSize(picture.GetSize());
    // Centred again because the size has just been set anew.
    current_->Centre(wxBOTH);
    // Paints at once, without waiting for the event loop.
    current_->Update();
}

CStartupPictureWnd::CStartupPictureWnd(wxWindow* parent, const wxBitmap& picture)
    : wxFrame(parent, wxID_ANY, "", wxDefaultPosition, picture.GetSize(),
              wxBORDER_NONE | wxFRAME_NO_TASKBAR | wxFRAME_TOOL_WINDOW | wxSTAY_ON_TOP |
                  (parent ? wxFRAME_FLOAT_ON_PARENT : 0)),
      picture_(picture),
      timer_(this) {
    // Leaves the background to OnPaint, so nothing is erased before the picture is drawn.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetClientSize(picture_.GetSize());
    Centre(wxBOTH);
    Bind(wxEVT_PAINT, &CStartupPictureWnd::OnPaint, this);
    Bind(wxEVT_TIMER, [](wxTimerEvent&) { CloseSplash(); });
    timer_.StartOnce(kShowMilliseconds);
}

CStartupPictureWnd::~CStartupPictureWnd() {
    // After CloseSplash, current_ may already point to a newer splash, which must stay. It still
    // points here when the window goes another way, such as with its parent.
    if (current_ == this) current_ = nullptr;
}

void CStartupPictureWnd::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.DrawBitmap(picture_, 0, 0);
}

void CStartupPictureWnd::FilterSplashInput(const wxEvent& event) {
    if (current_ == nullptr) return;
    const wxEventType type = event.GetEventType();
    // The menu bar's clicks reach the program only as a menu opening.
    if (type == wxEVT_KEY_DOWN || type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN ||
        type == wxEVT_MIDDLE_DOWN || type == wxEVT_MENU_OPEN) {
        CloseSplash();
    }
}

void CStartupPictureWnd::CloseSplash() {
    if (current_ == nullptr) return;
    CStartupPictureWnd* splash = current_;
    // Cleared before Destroy, which may delete a frame only later: a further press meanwhile finds
    // nothing to close.
    current_ = nullptr;
    splash->timer_.Stop();
    wxWindow* owner = splash->GetParent();
    splash->Destroy();
    if (owner) owner->Update();
}
