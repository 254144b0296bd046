// The menu bar's command entries in a real window: the highlight passing over one shows the
// command's prompt in the status bar and runs nothing; the highlight moving off puts the idle
// text back.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/statusbr.h>

#include "app/menu_bar.h"
#include "app/wx_command_id.h"
#include "platform/wx/wx_text.h"
#include "res/menu_128.h"
#include "res/string_table.h"

namespace {

TEST(MenuBarPrompts, PassingOverACommandEntryShowsItsPromptAndRunsNothing) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "menu", wxDefaultPosition, wxSize(900, 300));
    frame->CreateStatusBar();
    frame->SetStatusText(Utf8ToWx(strings::kIdle));
    wxMenu* fileMenu = nullptr;
    frame->SetMenuBar(BuildMainMenuBar(*frame, fileMenu));
    std::vector<int> ran;
    frame->Bind(wxEVT_MENU, [&ran](wxCommandEvent& event) { ran.push_back(event.GetId()); });
    frame->Show();

    GtkMenuShell* bar = GTK_MENU_SHELL(frame->GetMenuBar()->GetHandle());
    GList* items = gtk_container_get_children(GTK_CONTAINER(bar));
    ASSERT_EQ(g_list_length(items), MainMenu().size());
    // The entry's place in the bar and the prompt it shows.
    const struct {
        unsigned place;
        const char* prompt;
    } cases[] = {
        {1, "検索のKWIC形式による表示"},
        {2, "文字列を指定して検索"},
        {3, ""},
        {4, "指定した文字列のGrepによる検索"},
        {6, "クリップボードから検索語を得る"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        gtk_menu_shell_select_item(bar, GTK_WIDGET(g_list_nth_data(items, c.place)));
        EXPECT_EQ(frame->GetStatusBar()->GetStatusText().utf8_string(), c.prompt);
        gtk_menu_shell_deselect(bar);
        EXPECT_EQ(frame->GetStatusBar()->GetStatusText().utf8_string(), strings::kIdle);
    }
    g_list_free(items);
    EXPECT_TRUE(ran.empty());
    frame->Destroy();
}

}  // namespace
