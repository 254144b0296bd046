#include "app/main_toolbar.h"

#include <memory>
#include <vector>

#include <wx/artprov.h>
#include <wx/bmpbndl.h>
#include <wx/image.h>

#include "app/wx_command_id.h"
#include "platform/wx/wx_text.h"
#include "res/string_table.h"
#include "res/tool_find.xpm"
#include "res/tool_grep.xpm"
#include "res/tool_kwic.xpm"
#include "res/tool_stop.xpm"
#include "res/toolbar_128.h"

namespace {

// A button's picture at every DPI, as many pixels larger as the toolbar's text grows: drawn at
// 16 pixels and at 32, and made for any other size from the nearer larger of the two, so that
// 144 DPI (150%) gets 24 pixels, not the 16 the toolkit keeps for a scale as far from 1 as from 2.
class ScaledPicture final : public wxBitmapBundleImpl {
public:
    ScaledPicture(const wxImage& normal, const wxImage& doubled) : normal_(normal), doubled_(doubled) {}

    wxSize GetDefaultSize() const override { return normal_.GetSize(); }
    wxSize GetPreferredBitmapSizeAtScale(double scale) const override {
        return wxSize(wxRound(normal_.GetWidth() * scale), wxRound(normal_.GetHeight() * scale));
    }
    wxBitmap GetBitmap(const wxSize& size) override {
        for (const wxBitmap& made : made_) {
            if (made.GetSize() == size) return made;
        }
        const wxImage& from = size.x <= normal_.GetWidth() ? normal_ : doubled_;
        made_.emplace_back(from.GetSize() == size ? from : from.Scale(size.x, size.y, wxIMAGE_QUALITY_HIGH));
        return made_.back();
    }

private:
    wxImage normal_;
    wxImage doubled_;
    std::vector<wxBitmap> made_;  // the sizes asked for so far: a DPI or two
};

// A picture of the program's own, doubled pixel for pixel for twice the pixels.
wxBitmapBundle PixelPicture(const char* const* xpm) {
    const wxImage drawn(xpm);
    return wxBitmapBundle::FromImpl(new ScaledPicture(
        drawn, drawn.Scale(drawn.GetWidth() * 2, drawn.GetHeight() * 2, wxIMAGE_QUALITY_NEAREST)));
}

// One of the system's pictures, as the system draws it at both sizes.
wxBitmapBundle SystemPicture(const wxArtID& id) {
    const auto at = [&id](int pixels) {
        return wxArtProvider::GetBitmap(id, wxART_TOOLBAR, wxSize(pixels, pixels)).ConvertToImage();
    };
    return wxBitmapBundle::FromImpl(new ScaledPicture(at(16), at(32)));
}

// Each button's picture, 16 pixels at 96 DPI.
wxBitmapBundle ToolPicture(ToolImage image) {
    switch (image) {
        case ToolImage::New: return SystemPicture(wxART_NEW);
        case ToolImage::Open: return SystemPicture(wxART_FILE_OPEN);
        case ToolImage::Save: return SystemPicture(wxART_FILE_SAVE);
        case ToolImage::Cut: return SystemPicture(wxART_CUT);
        case ToolImage::Copy: return SystemPicture(wxART_COPY);
        case ToolImage::Paste: return SystemPicture(wxART_PASTE);
        case ToolImage::Print: return SystemPicture(wxART_PRINT);
        case ToolImage::About: return SystemPicture(wxART_INFORMATION);
        case ToolImage::Kwic: return PixelPicture(tool_kwic_xpm);
        case ToolImage::Find: return PixelPicture(tool_find_xpm);
        case ToolImage::Grep: return PixelPicture(tool_grep_xpm);
        case ToolImage::Stop: return PixelPicture(tool_stop_xpm);
        case ToolImage::None: break;
    }
    return wxBitmapBundle();
}

// The status bar's prompt follows the pointer from button to button, as the frame's menu
// prompts do: the frame keeps the text it replaces and puts it back when the pointer leaves.
class ToolPrompts {
public:
    ToolPrompts(wxFrame& frame, wxAuiToolBar& toolbar) : frame_(frame), toolbar_(toolbar) {}

    void OnMotion(wxMouseEvent& event) {
        event.Skip();
        wxAuiToolBarItem* item = toolbar_.FindToolByPosition(event.GetX(), event.GetY());
        // A place between buttons or on a separator counts as wxID_NONE, which takes the prompt
        // away. An id other than wxID_NONE also means that item is not null, as the call below
        // relies on.
        const int id = item != nullptr && item->GetKind() == wxITEM_NORMAL ? item->GetId() : wxID_NONE;
        // Motion events come in numbers over one button; the prompt is written only when the
        // button changes.
        if (id == shown_) return;
        shown_ = id;
        frame_.DoGiveHelp(id != wxID_NONE ? item->GetLongHelp() : wxString(), id != wxID_NONE);
    }
    void OnLeave(wxMouseEvent& event) {
        event.Skip();
        Hide();
    }
    void OnClick(wxCommandEvent& event) {
        event.Skip();
        Hide();
    }

private:
    void Hide() {
        // The frame is asked to put its text back only when a prompt is showing, so a leave after
        // a click does not do it twice.
        if (shown_ == wxID_NONE) return;
        shown_ = wxID_NONE;
        frame_.DoGiveHelp(wxString(), false);
    }

    wxFrame& frame_;
    wxAuiToolBar& toolbar_;
    int shown_ = wxID_NONE;
};

}  // namespace

wxAuiToolBar* CreateMainToolbar(wxFrame& frame) {
    auto* toolbar = new wxAuiToolBar(&frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_GRIPPER);
    // A toolbar that is clicked, not typed into: the keyboard stays with the search bar and the view.
    toolbar->SetCanFocus(false);
    for (const ToolSpec& tool : MainToolbar()) {
        if (tool.command == 0) {
            toolbar->AddSeparator();
            continue;
        }
        const CommandPrompt prompt = PromptOf(tool.command);
        toolbar->AddTool(WxCommandId(tool.command), "", ToolPicture(tool.image), Utf8ToWx(prompt.tooltip),
                         wxITEM_NORMAL);
        toolbar->SetToolLongHelp(WxCommandId(tool.command), Utf8ToWx(prompt.prompt));
    }
    toolbar->Realize();
    const auto prompts = std::make_shared<ToolPrompts>(frame, *toolbar);
    toolbar->Bind(wxEVT_MOTION, [prompts](wxMouseEvent& event) { prompts->OnMotion(event); });
    toolbar->Bind(wxEVT_LEAVE_WINDOW, [prompts](wxMouseEvent& event) { prompts->OnLeave(event); });
    // A button's command may open a window over the pointer: its prompt goes first.
    toolbar->Bind(wxEVT_TOOL, [prompts](wxCommandEvent& event) { prompts->OnClick(event); });
    return toolbar;
}
