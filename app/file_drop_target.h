#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/dnd.h>

// Files and folders dropped on a window, handed on as CP932 paths; a name that CP932 cannot
// write is left out. The drop is refused while taken() says no.
class CFileDropTarget final : public wxFileDropTarget {
public:
    CFileDropTarget(std::function<bool()> taken, std::function<void(const std::vector<std::string>&)> dropped)
        : taken_(std::move(taken)), dropped_(std::move(dropped)) {}

    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& paths) override;
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) override;

private:
    std::function<bool()> taken_;
    std::function<void(const std::vector<std::string>&)> dropped_;
};
