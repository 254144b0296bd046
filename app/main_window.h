#pragma once

#include <memory>
#include <optional>
#include <set>

#include <wx/aui/framemanager.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include "app/recent_files.h"
#include "app/search_cursor.h"
#include "app/window_layout.h"
#include "app/zanod_doc.h"
#include "frame/background_search.h"
#include "frame/main_frame.h"
#include "platform/directory_lister.h"
#include "platform/system_services.h"
#include "platform/wx/wx_message_box.h"
#include "platform/wx/wx_services.h"
#include "platform/wx/wx_window_thread.h"

class CChartWindows;
class CSearchBar;
class CZanodView;
class wxAuiToolBar;
class wxMenu;
class WxDialogRunner;

// The main window: menu 128, accelerators, toolbar, status bar, the search bar and the view,
// with every command wired to the frame's logic (CMainFrame), the document or the view.
class CMainWindow final : public wxFrame {
public:
    CMainWindow();
    ~CMainWindow() override;

    // Loads the settings into the search bar.
    void OnCreated();
    // False with a message shown when the file cannot be opened.
    bool OpenDocument(const wxString& path);

private:
    void BuildStatusBar();
    // What to do, in the empty view of a start, until the first text comes.
    void ShowFirstScreenHint();
    // The window's place and the toolbar's as the profile kept them; CurrentLayout gives them
    // as they are now, the saved place standing in for a maximized window's own.
    void RestoreLayout(const WindowLayout& layout);
    WindowLayout CurrentLayout(const WindowLayout& saved);
    void BuildLayout();
    void BuildAccelerators();
    void BindCommands();
    void BindFrameCommand(int command, void (CMainFrame::*handler)());

    // The searches run on a worker while the window answers the user; meanwhile the commands
    // that would touch the result or the settings are disabled, and the message pane shows
    // how far the search has come. Esc or the stop button stops it.
    void BindSearchCommand(int command, void (CMainFrame::*handler)());
    bool Searching() const { return background_->Running(); }
    void OnSearchEnded();
    void ShowSearchProgress();
    void OnSearchWorkDone();
    // Shows the hit of a line of the result in its record; false when the line is no hit's.
    bool ShowHitRecord(long line);
    // A regular-expression result, as written, marked by its hits' places.
    void MarkPlacedHits();
    bool TryBefore(wxEvent& event) override;
    bool IsCommandEntry(int id);
    void EnableCommandsAgain();
    void OnCharHook(wxKeyEvent& event);

    void OnNew();
    void OnOpen();
    bool OnSave();
    bool OnSaveAs();
    void OnRecentFile(int index);
    void OnClose(wxCloseEvent& event);
    void OnAbout();
    void OnEdit(int command);
    void OnNextPane();
    void RunKwicFromKeyBox();
    void ToggleToolbar();
    void ToggleStatusBar();
    void OnIdle(wxIdleEvent& event);

    // Asks whether to save a changed document; false when the user cancels.
    bool SaveModified();
    bool SaveTo(const wxString& path);
    // The view shows a document, no longer the result of a search: there are no hits to sort,
    // count or plot.
    void ForgetResult();
    void UpdateTitle();
    void RememberFile(const wxString& path);
    void RebuildRecentMenu();

    wxAuiManager layout_;
    wxAuiToolBar* toolbar_ = nullptr;
    CSearchBar* searchBar_ = nullptr;
    CZanodView* view_ = nullptr;
    wxMenu* fileMenu_ = nullptr;
    bool indicatorsOn_[4] = {};

    WxMessageBox messages_;
    WxCursor cursor_;
    CSearchCursor searchCursor_{cursor_, [this] { OnSearchWorkDone(); }};
    SystemDirectoryLister directories_;
    SystemProgramLocation program_;
    SystemDriveList drives_;
    std::unique_ptr<WxDialogRunner> dialogs_;
    WxWindowThread windowThread_;
    std::unique_ptr<BackgroundSearch> background_;
    std::unique_ptr<CMainFrame> frame_;
    wxTimer progressTimer_;
    std::set<int> disabledWhileSearching_;  // the entries' toolkit ids
    bool closeWhenSearchEnds_ = false;
    // The close was one the system asked for (the session's end, a signal to end): it asks
    // nothing, and only waits for a running search to stop.
    bool closeWithoutAsking_ = false;
    std::unique_ptr<CZanodDoc> doc_;
    RecentFiles recent_;
    std::unique_ptr<CChartWindows> charts_;
};
