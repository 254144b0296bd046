#pragma once

#include <wx/bitmap.h>
#include <wx/event.h>
#include <wx/frame.h>
#include <wx/timer.h>

// The splash screen: the start-up picture in a borderless window over the main window, until
// 7.5 seconds have passed or the user presses a key or a mouse button anywhere in the program.
// It never takes the focus, so the press that closes it still goes where it was meant to go.
class CStartupPictureWnd final : public wxFrame {
public:
    static constexpr int kShowMilliseconds = 7500;

    static void SetSplashAllowed(bool allowed);
    static void OpenSplash(wxWindow* parent);
    // For every event the application sees; closes the splash on a key or mouse-button press.
    // Never takes the event: it goes on to its window as usual.
    static void FilterSplashInput(const wxEvent& event);
    static void CloseSplash();
    static bool IsOpen() { return current_ != nullptr; }

private:
    CStartupPictureWnd(wxWindow* parent, const wxBitmap& picture);
    ~CStartupPictureWnd() override;
    void OnPaint(wxPaintEvent& event);

    static bool allowed_;
    static CStartupPictureWnd* current_;

    wxBitmap picture_;
    wxTimer timer_;
};
