#include "app/menu_bar_command_entry.h"

#include <windows.h>

#include "app/wx_command_id.h"
#include "platform/wx/wx_text.h"

// A plain item of the system's menu bar, as a Windows program has it: choosing it sends a
// WM_COMMAND, which the toolkit hands to the frame as the menu command of its id; highlighting it
// sends the highlight event of that id, which the bar's items alone would answer.
void InsertCommandEntry(wxMenuBar& menuBar, int position, const MenuBarEntrySpec& spec, wxFrame& frame) {
    const int id = WxCommandId(spec.command);
    // An entry with empty text would not show at all; a blank keeps its place.
    const wxString label = spec.label.empty() ? wxString(" ") : Utf8ToWx(spec.label);
    const auto bar = static_cast<HMENU>(menuBar.Create());
    ::InsertMenuW(bar, static_cast<UINT>(position), MF_BYPOSITION | MF_STRING, static_cast<UINT_PTR>(id),
                  label.wc_str());
    const wxString prompt = MenuPrompt(spec.command);
    frame.Bind(wxEVT_MENU_HIGHLIGHT, [&frame, prompt](wxMenuEvent&) { frame.DoGiveHelp(prompt, true); }, id);
}
