#pragma once

#include <wx/frame.h>

#include "frame/hit_record.h"

// A window of its own, beside the main window, that shows a hit in its record: the record's
// text read-only, the match marked, selected and scrolled into view. Its title names the file
// (and a GREP record's lines). Esc closes it.
class CHitRecordWnd final : public wxFrame {
public:
    CHitRecordWnd(wxWindow* owner, const HitRecord& record);
};
