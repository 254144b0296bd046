/*
 * Connects a window's sort and export commands, and the status bar's search counts, to the main
 * frame object that supplies the hits. Each command has an update handler that asks the frame for
 * its present state, so the menu follows the result. An export asks for a file, builds the bytes
 * in the chosen format and encoding, and replaces the file with them.
 */
#include "app/result_commands.h"

#include <wx/app.h>
#include <wx/filedlg.h>

#include "app/wx_command_id.h"
#include "platform/file_bytes.h"
#include "platform/wx/wx_message_box.h"
#include "platform/wx/wx_text.h"
#include "res/resource_ids.h"
#include "res/string_table.h"
#include "results/hit_export.h"

namespace {

struct SortCommand {
    int command;
    void (CMainFrame::*handler)();
    HitOrder order;
};
constexpr SortCommand kSortCommands[] = {
    {ids::kSortByKey, &CMainFrame::OnSortByKey, HitOrder::Right},
    {ids::kSortByLeft, &CMainFrame::OnSortByLeft, HitOrder::Left},
    {ids::kSortByLocation, &CMainFrame::OnSortByLocation, HitOrder::Location},
    {ids::kSortByFile, &CMainFrame::OnSortByFile, HitOrder::File},
};

void ExportHits(wxFrame& window, const ResultHits& hits) {
    wxString filter;
    for (const std::string_view choice : strings::kExportChoices) {
        if (!filter.empty()) filter += "|";
        filter += Utf8ToWx(choice);
    }
    wxFileDialog dialog(&window, Utf8ToWx(strings::kExportCaption), "", "", filter, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return;
    // The choices go TSV, CSV, each in UTF-8 and then in Shift-JIS.
    const int choice = dialog.GetFilterIndex();
    // Even indexes are TSV and the first two are UTF-8: index 2 gives TSV in CP932, index 3 CSV in
    // CP932.
    const ExportFormat format = choice % 2 == 0 ? ExportFormat::Tsv : ExportFormat::Csv;
    const ExportEncoding encoding = choice < 2 ? ExportEncoding::Utf8 : ExportEncoding::Cp932;
    const wxString path = dialog.GetPath();
    // A returned value means failure; the message then names the path, not the returned text.
    const std::optional<std::string> problem = ReplaceFileBytes(std::string(path.utf8_str()), ExportHits(hits, format, encoding));
    if (problem) {
        ShowProgramMessage(&window, std::string(wxString::Format(Utf8ToWx(strings::kCannotSave), path).utf8_str()), "");
    }
}

}  // namespace

void BindResultCommands(wxFrame& window, CMainFrame& frame, std::function<void()> sorted) {
    for (const SortCommand& sort : kSortCommands) {
        // sort and sorted are copied because the handler runs after this function has returned;
        // frame is held by reference and must still exist then.
        BindCommand(window, sort.command, [&frame, sort, sorted] {
            frame.RunCommand(sort.handler);
            sorted();
        });
        window.Bind(
            wxEVT_UPDATE_UI,
            [&frame, sort](wxUpdateUIEvent& event) {
                event.Enable(frame.CanSortHits());
                if (frame.CurrentHitOrder() == sort.order) event.Check(true);
            },
            WxCommandId(sort.command));
    }
    BindCommand(window, ids::kExportHits, [&window, &frame] { ExportHits(window, frame.CurrentHits()); });
    window.Bind(
        wxEVT_UPDATE_UI, [&frame](wxUpdateUIEvent& event) { event.Enable(!frame.CurrentHits().Empty()); },
        WxCommandId(ids::kExportHits));
    // A search that runs on a worker tells its counts there; the window shows them in its turn,
    // after what the search showed before.
    frame.SetCountsListener([&window](std::string_view counts) {
        // counts is only a view, so its text is converted here, before queueing, and the queued
        // call owns the result.
        wxTheApp->CallAfter([&window, text = Cp932ToWx(counts)] { window.SetStatusText(text, 0); });
    });
}
