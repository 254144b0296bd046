/*
 * Builds the main toolbar from the table of tools and ties its buttons to the status bar. Each
 * button carries the toolkit id of its command, a tooltip and a long help text; the long help is
 * what ToolPrompts shows while the pointer moves over the buttons. Clicks are passed on, so the
 * command itself is run by whoever handles the id.
 */
#include "app/main_toolbar.h"

#include <memory>

#include <wx/artprov.h>

#include "app/wx_command_id.h"
#include "platform/wx/wx_text.h"
#include "res/string_table.h"
#include "res/tool_find.xpm"
#include "res/tool_grep.xpm"
#include "res/tool_kwic.xpm"
#include "res/tool_stop.xpm"
#include "res/toolbar_128.h"

namespace {

wxBitmap ToolBitmap(ToolImage image) {
    const wxSize size(16, 16);
    switch (image) {
        case ToolImage::New: return wxArtProvider::GetBitmap(wxART_NEW, wxART_TOOLBAR, size);
        case ToolImage::Open: return wxArtProvider::GetBitmap(wxART_FILE_OPEN, wxART_TOOLBAR, size);
        case ToolImage::Save: return wxArtProvider::GetBitmap(wxART_FILE_SAVE, wxART_TOOLBAR, size);
        case ToolImage::Cut: return wxArtProvider::GetBitmap(wxART_CUT, wxART_TOOLBAR, size);
        case ToolImage::Copy: return wxArtProvider::GetBitmap(wxART_COPY, wxART_TOOLBAR, size);
        case ToolImage::Paste: return wxArtProvider::GetBitmap(wxART_PASTE, wxART_TOOLBAR, size);
        case ToolImage::Print: return wxArtProvider::GetBitmap(wxART_PRINT, wxART_TOOLBAR, size);
        case ToolImage::About: return wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_TOOLBAR, size);
        case ToolImage::Kwic: return wxBitmap(tool_kwic_xpm);
        case ToolImage::Find: return wxBitmap(tool_find_xpm);
        case ToolImage::Grep: return wxBitmap(tool_grep_xpm);
        case ToolImage::Stop: return wxBitmap(tool_stop_xpm);
        case ToolImage::None: break;
    }
    // An image of None gives an invalid bitmap.
    return wxBitmap();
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
    toolbar->SetToolBitmapSize(wxSize(16, 16));
    for (const ToolSpec& tool : MainToolbar()) {
        // Command 0 in the table stands for a separator.
        if (tool.command == 0) {
            toolbar->AddSeparator();
            continue;
        }
        const CommandPrompt prompt = PromptOf(tool.command);
        toolbar->AddTool(WxCommandId(tool.command), "", ToolBitmap(tool.image), Utf8ToWx(prompt.tooltip),
                         wxITEM_NORMAL);
        toolbar->SetToolLongHelp(WxCommandId(tool.command), Utf8ToWx(prompt.prompt));
    }
    // Lays out the tools, so it has to come after the last one is added.
    toolbar->Realize();
    // The three handlers share one object, and with it shown_. It lives as long as they are bound
    // to the toolbar, so its references to the toolbar and the frame need no other owner.
    const auto prompts = std::make_shared<ToolPrompts>(frame, *toolbar);
    toolbar->Bind(wxEVT_MOTION, [prompts](wxMouseEvent& event) { prompts->OnMotion(event); });
    toolbar->Bind(wxEVT_LEAVE_WINDOW, [prompts](wxMouseEvent& event) { prompts->OnLeave(event); });
    // A button's command may open a window over the pointer: its prompt goes first.
    toolbar->Bind(wxEVT_TOOL, [prompts](wxCommandEvent& event) { prompts->OnClick(event); });
    return toolbar;
}
