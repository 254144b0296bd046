/*
 * Passes files dropped on a window to the dropped_ handler as CP932 paths, asking taken_ both
 * during the drag and at the drop whether files are accepted.
 */
#include "app/file_drop_target.h"

#include <optional>

#include <wx/app.h>

#include "platform/wx/wx_text.h"

bool CFileDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& paths) {
    if (!taken_()) return false;
    std::vector<std::string> cp932Paths;
    for (const wxString& path : paths) {
        // A path with no CP932 form is left out, so the handler may get fewer paths than were
        // dropped, or an empty list.
        if (const std::optional<std::string> cp932 = WxToCp932(path)) cp932Paths.push_back(*cp932);
    }
    // The program's own boxes may follow; the system's drop is over first.
    wxTheApp->CallAfter([dropped = dropped_, cp932Paths] { dropped(cp932Paths); });
    return true;
}

wxDragResult CFileDropTarget::OnDragOver(wxCoord, wxCoord, wxDragResult) { return taken_() ? wxDragCopy : wxDragNone; }
