#pragma once

#include <wx/app.h>

// The application: start-up, and the event filter that closes the splash screen.
class CZanodApp final : public wxApp {
public:
    bool OnInit() override;
    int FilterEvent(wxEvent& event) override;
};
