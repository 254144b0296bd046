#include "app/main_window.h"

#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/textentry.h>
#include <wx/utils.h>

#include "app/chart_windows.h"
#include "app/dialogs/wx_dialog_runner.h"
#include "app/file_drop_target.h"
#include "app/find/view_find_dialog.h"
#include "app/help_window.h"
#include "app/hit_record_wnd.h"
#include "app/main_toolbar.h"
#include "app/menu_bar.h"
#include "app/placed_hits.h"
#include "app/printing/view_printing.h"
#include "app/result_commands.h"
#include "app/search_bar.h"
#include "app/search_progress_text.h"
#include "app/startup_picture_wnd.h"
#include "app/wx_command_id.h"
#include "app/version_info_dlg.h"
#include "app/zanod_view.h"
#include "frame/hit_record.h"
#include "frame/profile.h"
#include "platform/encoding.h"
#include "platform/native_path.h"
#include "platform/user_profile_path.h"
#include "platform/wx/wx_text.h"
#include "res/accelerators_128.h"
#include "res/resource_ids.h"
#include "res/string_table.h"
#include "res/zanod.xpm"
#include "texts/cp932_texts.h"

namespace {

// Gives the toolkit's key code for a key of the accelerator table, or 0 for a value that is none
// of the cases.
int KeyCodeOf(AccelKey key) {
    switch (key) {
        case AccelKey::N: return 'N';
        case AccelKey::O: return 'O';
        case AccelKey::S: return 'S';
        case AccelKey::P: return 'P';
        case AccelKey::Z: return 'Z';
        case AccelKey::X: return 'X';
        case AccelKey::C: return 'C';
        case AccelKey::V: return 'V';
        case AccelKey::Backspace: return WXK_BACK;
        case AccelKey::Delete: return WXK_DELETE;
        case AccelKey::Insert: return WXK_INSERT;
        case AccelKey::F6: return WXK_F6;
    }
    return 0;
}

// Runs in step with strings::kIndicators, as OnIdle reads both by one index: a pane added there
// needs its key at the same place here.
constexpr wxKeyCode kIndicatorKeys[] = {WXK_NONE, WXK_CAPITAL, WXK_NUMLOCK, WXK_SCROLL};

// How often the message pane shows a running search's progress.
constexpr int kProgressIntervalMs = 100;

// The commands that touch neither the result nor the settings, which go on while a search runs.
bool GoesOnWhileSearching(int command) {
    switch (command) {
        case ids::kSearchStop:
        case ids::kEditCopy:
        case ids::kAppAbout:
        case ids::kHelpGuide:
        case ids::kAppExit:
        case ids::kViewToolbar:
        case ids::kViewStatusBar:
        case ids::kNextPane:
        case ids::kPrevPane: return true;
        default: return false;
    }
}

// The window's first size, in pixels of 96 DPI: as much at any DPI.
const wxSize kInitialSize(900, 640);

}  // namespace

CMainWindow::CMainWindow()
    : wxFrame(nullptr, wxID_ANY, Utf8ToWx(strings::kAppTitle)),
      messages_(this),
      dialogs_(std::make_unique<WxDialogRunner>(this)) {
    SetSize(FromDIP(kInitialSize));
#ifdef __WXMSW__
    // Every size of the program's icon, from its resources, for the system to choose at its DPI.
    SetIcons(wxIconBundle(wxS("APPLICATION_ICON"), nullptr));
#else
    SetIcon(wxIcon(zanod_xpm));
#endif
    wxMenu* fileMenu = nullptr;
    SetMenuBar(BuildMainMenuBar(*this, fileMenu));
    fileMenu_ = fileMenu;
    // At its first start the window is wide enough for every entry of the menu bar (which the
    // toolkit would cut at the right edge); a size kept in the profile is the user's own.
    const int menuWidth = GetMenuBar()->GetBestSize().x;
    if (GetClientSize().x < menuWidth) SetClientSize(menuWidth, GetClientSize().y);
    BuildStatusBar();

    toolbar_ = CreateMainToolbar(*this);
    searchBar_ = new CSearchBar(this, {[this] { frame_->OnDirectorySelectionChange(); },
                                       [this] { frame_->OnDirectoryListFocus(); }, [this] { RunKwicFromKeyBox(); },
                                       [this](const std::string& path) { frame_->EnterDirectory(path); }});
    view_ = new CZanodView(this);
    BuildLayout();

    doc_ = std::make_unique<CZanodDoc>(*view_);
    view_->SetLineChosenHandler([this](long line) { return ShowHitRecord(line); });
    view_->SetNewResultHandler([this] {
        // The command that empties the view waits meanwhile: its settings are those it searches by.
        view_->SetMarksPlaced(frame_->Settings().RegularExpression == 1);
        doc_->OnNewResult();
        UpdateTitle();
    });
    background_ = std::make_unique<BackgroundSearch>(
        FramePlatform{messages_, searchCursor_, *view_, *searchBar_, directories_, program_, drives_, *dialogs_},
        windowThread_);
    frame_ = std::make_unique<CMainFrame>(background_->Platform(), UserProfilePath());
    charts_ = std::make_unique<CChartWindows>(*this, *frame_, *view_, [this] { return Searching(); });
    const ProfileFile& profile = frame_->Profile().AsRead();
    recent_.Load(profile);

    // A search whose files each bring a message box can be stopped from the box itself.
    messages_.OfferSecondButton(
        std::string(strings::kStopSearchButton), [this] { return progressTimer_.IsRunning(); },
        [this] { frame_->RequestStop(); });
    // Files and folders dropped anywhere on the window, the view included, name what to
    // search; not while a search runs.
    for (wxWindow* target : {static_cast<wxWindow*>(this), static_cast<wxWindow*>(view_)}) {
        target->SetDropTarget(new CFileDropTarget(
            [this] { return !Searching(); },
            [this](const std::vector<std::string>& paths) { frame_->TakeDroppedPaths(paths); }));
    }
    BuildAccelerators();
    BindCommands();
    RebuildRecentMenu();
    UpdateTitle();
    RestoreLayout(LoadWindowLayout(profile));
    Bind(wxEVT_CLOSE_WINDOW, &CMainWindow::OnClose, this);
    Bind(wxEVT_IDLE, &CMainWindow::OnIdle, this);
    Bind(wxEVT_CHAR_HOOK, &CMainWindow::OnCharHook, this);
    progressTimer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { ShowSearchProgress(); });
}

// The layout manager has to let go of the window before the window is destroyed.
CMainWindow::~CMainWindow() { layout_.UnInit(); }

void CMainWindow::OnCreated() {
    frame_->OnCreate();
    ShowFirstScreenHint();
}

void CMainWindow::ShowFirstScreenHint() {
    // The sample beside the program (a package) or in the project's data beside its build.
    const wxFileName program(wxStandardPaths::Get().GetExecutablePath());
    wxString sample;
    for (const wxString& folder : {program.GetPath(), program.GetPath() + wxFILE_SEP_PATH + ".." + wxFILE_SEP_PATH + "data"}) {
        wxFileName candidate(folder, "sample.db");
        if (!candidate.FileExists()) continue;
        candidate.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
        sample = wxString::Format(Utf8ToWx(strings::kSampleDatabase), candidate.GetFullPath());
        break;
    }
    view_->ShowHint(wxString::Format(Utf8ToWx(strings::kFirstScreenHint), sample));
}

void CMainWindow::BuildLayout() {
    layout_.SetManagedWindow(this);
    // The toolbar docks at the top, outside the search bar; it may go to any side or float.
    layout_.AddPane(toolbar_, wxAuiPaneInfo().Name("toolbar").ToolbarPane().Top().Row(0));
    // The search bar runs along the top edge below it and cannot be moved.
    layout_.AddPane(searchBar_, wxAuiPaneInfo()
                                    .Name("searchbar")
                                    .Top()
                                    .CaptionVisible(false)
                                    .Gripper(false)
                                    .PaneBorder(false)
                                    .CloseButton(false)
                                    .Floatable(false)
                                    .Movable(false)
                                    .Dockable(false)
                                    .Resizable(false)
                                    .MinSize(searchBar_->GetBestSize())
                                    .BestSize(searchBar_->GetBestSize()));
    layout_.AddPane(view_, wxAuiPaneInfo().Name("view").CenterPane().PaneBorder(false));
    // A floating toolbar closed by its own window is hidden, as the menu's toggle hides it.
    Bind(wxEVT_AUI_PANE_CLOSE, [this](wxAuiManagerEvent& event) {
        // The pane is hidden without ToggleToolbar, so the menu's check mark has to be taken off
        // here.
        if (event.GetPane()->window == toolbar_) GetMenuBar()->Check(WxCommandId(ids::kViewToolbar), false);
    });
    layout_.Update();
}

void CMainWindow::RestoreLayout(const WindowLayout& layout) {
    view_->SetZoom(layout.viewZoom);
    if (layout.frame) {
        // The size is kept in pixels of 96 DPI, so that the window is as large at another DPI.
        const wxRect rect(wxPoint(layout.frame->left, layout.frame->top),
                          FromDIP(wxSize(layout.frame->width, layout.frame->height)));
        // A place whose top edge is on no screen (one no longer attached) is not taken: the
        // window could not be grabbed there.
        const wxPoint topMiddle(rect.x + rect.width / 2, rect.y);
        if (wxDisplay::GetFromPoint(topMiddle) != wxNOT_FOUND) SetSize(rect);
        if (layout.frame->maximized) Maximize();
    }
    if (!layout.toolbarPane.empty()) {
        wxAuiPaneInfo& pane = layout_.GetPane(toolbar_);
        // Its place from the profile, its size its own: one saved at another DPI (or with other
        // buttons) would cut the last buttons off or leave a gap.
        const wxAuiPaneInfo own = pane;
        layout_.LoadPaneInfo(wxString::FromUTF8(layout.toolbarPane), pane);
        pane.BestSize(own.best_size).MinSize(own.min_size).MaxSize(own.max_size).FloatingSize(own.floating_size);
        layout_.Update();
        GetMenuBar()->Check(WxCommandId(ids::kViewToolbar), pane.IsShown());
    }
}

WindowLayout CMainWindow::CurrentLayout(const WindowLayout& saved) {
    const wxRect rect = GetRect();
    const wxSize size = ToDIP(rect.GetSize());
    WindowLayout layout;
    layout.frame = WindowLayout::Frame{rect.x, rect.y, size.x, size.y, IsMaximized()};
    // A maximized or minimized window keeps the place it had before, to go back to.
    if ((IsMaximized() || IsIconized()) && saved.frame) {
        layout.frame = saved.frame;
        layout.frame->maximized = IsMaximized();
    }
    layout.toolbarPane = layout_.SavePaneInfo(layout_.GetPane(toolbar_)).utf8_str();
    layout.viewZoom = view_->GetZoom();
    return layout;
}

void CMainWindow::BuildStatusBar() {
    wxStatusBar* bar = CreateStatusBar(1 + static_cast<int>(strings::kIndicators.size()));
    // The message pane's -1 makes it take the width that is left; the others are set below to
    // their text's width plus 12 pixels.
    int widths[1 + strings::kIndicators.size()] = {-1};
    for (std::size_t i = 0; i < strings::kIndicators.size(); ++i) {
        widths[i + 1] = bar->GetTextExtent(Utf8ToWx(strings::kIndicators[i])).x + 12;
    }
    bar->SetStatusWidths(static_cast<int>(std::size(widths)), widths);
    // Menu prompts go to pane 0 as well, beside the window's own messages.
    SetStatusBarPane(0);
    SetStatusText(Utf8ToWx(strings::kIdle), 0);
}

void CMainWindow::BuildAccelerators() {
    std::vector<wxAcceleratorEntry> entries;
    for (const AcceleratorSpec& spec : MainAccelerators()) {
        const int flags = (spec.ctrl ? wxACCEL_CTRL : 0) | (spec.shift ? wxACCEL_SHIFT : 0) |
                          (spec.alt ? wxACCEL_ALT : 0);
        entries.emplace_back(flags, KeyCodeOf(spec.key), WxCommandId(spec.command));
    }
    // The keys' own, beside the table's, which has no F3.
    entries.emplace_back(wxACCEL_NORMAL, WXK_F3, WxCommandId(ids::kFindKeyNext));
    entries.emplace_back(wxACCEL_SHIFT, WXK_F3, WxCommandId(ids::kFindKeyPrevious));
    entries.emplace_back(wxACCEL_NORMAL, WXK_F1, WxCommandId(ids::kHelpGuide));
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
}

// Runs a handler of the frame at once, then lets the charts follow, since the command may have
// changed what they show.
void CMainWindow::BindFrameCommand(int command, void (CMainFrame::*handler)()) {
    BindCommand(*this, command, [this, handler] {
        frame_->RunCommand(handler);
        charts_->Follow();
    });
}

void CMainWindow::BindSearchCommand(int command, void (CMainFrame::*handler)()) {
    BindCommand(*this, command, [this, handler] {
        // One search at a time: a second start would upset the state that OnSearchEnded puts back.
        if (Searching()) return;
        // The window is put into its searching state before the search starts, so that
        // OnSearchEnded finds it all in place to undo, however soon it is called. The first
        // progress text is written here because the timer's first tick comes only after an
        // interval.
        view_->SetSearching(true);
        searchBar_->EnableDirectoryList(false);
        ShowSearchProgress();
        progressTimer_.Start(kProgressIntervalMs);
        background_->Start([this, handler] { frame_->RunCommand(handler); }, [this] { OnSearchEnded(); });
    });
}

void CMainWindow::OnSearchWorkDone() {
    // The arrow is back before the search's closing message: the progress is over, and
    // whatever the search said after it (its counts) stays. The result is whole, and the
    // tables and the plot show it while that message is open.
    if (!progressTimer_.IsRunning()) return;
    progressTimer_.Stop();
    background_->ShowPendingResult();
    MarkPlacedHits();
    if (GetStatusBar()->GetStatusText(0).StartsWith(Utf8ToWx(strings::kSearching))) SetStatusText(Utf8ToWx(strings::kIdle), 0);
    charts_->Follow();
}

void CMainWindow::OnSearchEnded() {
    OnSearchWorkDone();
    view_->SetSearching(false);
    searchBar_->EnableDirectoryList(true);
    EnableCommandsAgain();
    if (frame_->Progress().Stopped()) {
        const wxString said = GetStatusBar()->GetStatusText(0);
        SetStatusText(Cp932ToWx(texts::kMsgSearchStopped) + (said == Utf8ToWx(strings::kIdle) ? wxString() : "  " + said),
                      0);
    }
    charts_->Follow();
    if (closeWhenSearchEnds_) Close(closeWithoutAsking_);
}

bool CMainWindow::ShowHitRecord(long line) {
    // While a search runs its hits are being written.
    if (Searching() || line < 0 || view_->EditedSinceResult()) return false;
    const ResultHits& hits = frame_->CurrentHits();
    const ResultHit* hit = HitAtResultLine(hits, static_cast<std::size_t>(line));
    if (hit == nullptr) return false;
    const wxString file = wxString::FromUTF8(NativePath(hits.Files()[hit->file]));
    if (HitFileChanged(hits, *hit)) {
        ShowProgramMessage(this, std::string(wxString::Format(Utf8ToWx(strings::kRecordFileChanged), file).utf8_str()), "");
    } else if (const std::optional<HitRecord> record = ReadHitRecord(hits, *hit)) {
        (new CHitRecordWnd(this, *record))->Show();
    } else {
        ShowProgramMessage(this, std::string(wxString::Format(Utf8ToWx(strings::kCannotReadRecord), file).utf8_str()), "");
    }
    return true;
}

void CMainWindow::MarkPlacedHits() {
    const ResultHits& hits = frame_->CurrentHits();
    if (hits.RegularExpression() && !view_->EditedSinceResult()) view_->MarkPlacedHits(PlacedHitsOf(hits));
}

// Called once when a search starts and then at each tick of the timer: first the part of the
// result that is waiting, then the progress text.
void CMainWindow::ShowSearchProgress() {
    background_->ShowPendingResult();
    SetStatusText(wxString::FromUTF8(SearchProgressText(frame_->Progress().Now())), 0);
}

// Sees each event before the window's own handlers; returning true ends it there. command has a
// meaning only for events that carry a command's id, so the event type is tested along with it.
bool CMainWindow::TryBefore(wxEvent& event) {
    const int command = event.GetId() + kWxCommandOffset;
    // A command of the menu, the toolbar or an accelerator that must wait for the search is
    // not run, and its entries are disabled meanwhile: nothing else is asked, since what
    // decides them may be the result that the search is writing.
    if (event.GetEventType() == wxEVT_MENU && Searching() && !GoesOnWhileSearching(command)) return true;
    // Other controls ask for their state with the same kind of event; the test of the entry lets
    // those pass.
    if (event.GetEventType() == wxEVT_UPDATE_UI && IsCommandEntry(event.GetId())) {
        auto& update = static_cast<wxUpdateUIEvent&>(event);
        // The stop command goes the other way round: it is enabled only while a search runs.
        if (command == ids::kSearchStop) {
            update.Enable(Searching());
            return true;
        }
        if (Searching() && !GoesOnWhileSearching(command)) {
            update.Enable(false);
            // Remembered so that EnableCommandsAgain brings back just the entries that were
            // disabled here.
            disabledWhileSearching_.insert(event.GetId());
            return true;
        }
    }
    return wxFrame::TryBefore(event);
}

bool CMainWindow::IsCommandEntry(int id) {
    return GetMenuBar()->FindItem(id) != nullptr || (toolbar_ != nullptr && toolbar_->FindTool(id) != nullptr);
}

void CMainWindow::EnableCommandsAgain() {
    // Entries whose state nothing else decides stay as the search left them otherwise.
    for (const int id : disabledWhileSearching_) {
        // An id may stand in the menu, on the toolbar or in both, so each is tried on its own.
        if (GetMenuBar()->FindItem(id) != nullptr) GetMenuBar()->Enable(id, true);
        if (toolbar_ != nullptr && toolbar_->FindTool(id) != nullptr) toolbar_->EnableTool(id, true);
    }
    disabledWhileSearching_.clear();
    if (toolbar_ != nullptr) toolbar_->Refresh();
}

void CMainWindow::OnCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE && Searching()) {
        // Only asks the search to stop; the window is put back in order when OnSearchEnded is
        // called.
        frame_->RequestStop();
        return;
    }
    // Without a search running Esc goes on to the control that has the keyboard, like any other
    // key.
    event.Skip();
}

void CMainWindow::BindCommands() {
    BindSearchCommand(ids::kSearchKwic, &CMainFrame::OnSearchKwic);
    BindSearchCommand(ids::kGaijiScan, &CMainFrame::OnGaijiScan);
    BindFrameCommand(ids::kVariantConvert, &CMainFrame::OnVariantConvert);
    BindFrameCommand(ids::kSearchDrive, &CMainFrame::OnSearchDriveSettings);
    BindFrameCommand(ids::kSearchEnv, &CMainFrame::OnSearchEnvSettings);
    BindFrameCommand(ids::kKeyFromClipboard, &CMainFrame::OnSearchClip);
    BindFrameCommand(ids::kJumpEnd, &CMainFrame::OnJumpEnd);
    BindFrameCommand(ids::kJumpTo, &CMainFrame::OnJumpPosition);
    BindFrameCommand(ids::kJumpBack, &CMainFrame::OnJumpPrevious);
    BindFrameCommand(ids::kJumpTop, &CMainFrame::OnJumpTop);
    BindFrameCommand(ids::kFindResult, &CMainFrame::OnSearchFind);
    BindSearchCommand(ids::kSearchGrep, &CMainFrame::OnSearchGrep);
    BindFrameCommand(ids::kFindKeyNext, &CMainFrame::OnFindKeyNext);
    BindFrameCommand(ids::kFindKeyPrevious, &CMainFrame::OnFindKeyPrevious);
    BindPrintCommands(*this, *view_);
    BindFindDialogCommand(*this, *view_, *view_, frame_->Find());
    BindResultCommands(*this, *frame_, [this] { MarkPlacedHits(); });

    const auto on = [this](int command, auto action) { BindCommand(*this, command, action); };
    on(ids::kFileNew, [this] { OnNew(); });
    on(ids::kFileOpen, [this] { OnOpen(); });
    on(ids::kFileSave, [this] { OnSave(); });
    on(ids::kFileSaveAs, [this] { OnSaveAs(); });
    on(ids::kAppExit, [this] { Close(); });
    on(ids::kAppAbout, [this] { OnAbout(); });
    on(ids::kHelpGuide, [this] { CHelpWindow::ShowGuide(this, program_); });
    on(ids::kViewToolbar, [this] { ToggleToolbar(); });
    on(ids::kViewStatusBar, [this] { ToggleStatusBar(); });
    on(ids::kSearchStop, [this] { frame_->RequestStop(); });
    on(ids::kHitTables, [this] { charts_->ShowTables(); });
    on(ids::kDispersionPlot, [this] { charts_->ShowPlot(); });
    on(ids::kNextPane, [this] { OnNextPane(); });
    on(ids::kPrevPane, [this] { OnNextPane(); });
    for (const int command : {ids::kEditUndo, ids::kEditCut, ids::kEditCopy, ids::kEditPaste}) {
        on(command, [this, command] { OnEdit(command); });
    }
    for (int index = 0; index < RecentFiles::kSize; ++index) {
        on(ids::kFileMruFirst + index, [this, index] { OnRecentFile(index); });
    }
}

void CMainWindow::OnEdit(int command) {
    // The edit commands work where the keyboard is: the search bar's boxes or the view.
    wxWindow* focus = FindFocus();
    wxTextEntry* entry = focus == view_ ? nullptr : dynamic_cast<wxTextEntry*>(focus);
    if (entry == nullptr) {
        // The keyboard may be in the inner field of a combo box, in which case the parent is the
        // text entry to work on.
        if (auto* combo = focus ? dynamic_cast<wxTextEntry*>(focus->GetParent()) : nullptr) entry = combo;
    }
    if (entry != nullptr) {
        switch (command) {
            case ids::kEditUndo: entry->Undo(); break;
            case ids::kEditCut: entry->Cut(); break;
            case ids::kEditCopy: entry->Copy(); break;
            case ids::kEditPaste: entry->Paste(); break;
        }
        return;
    }
    // Reached when no text entry has the keyboard, also when no window of the program has it: the
    // view is then the one edited.
    switch (command) {
        case ids::kEditUndo: view_->Undo(); break;
        case ids::kEditCut: view_->Cut(); break;
        case ids::kEditCopy: view_->Copy(); break;
        case ids::kEditPaste: view_->Paste(); break;
    }
}

void CMainWindow::RunKwicFromKeyBox() {
    // As the menu's 検索KWIC(&S) runs it, once the key's event is over.
    wxCommandEvent command(wxEVT_MENU, WxCommandId(ids::kSearchKwic));
    // The event is copied into the queue, so the local one may go. It passes through TryBefore
    // like a menu command and is dropped there when a search is running.
    wxPostEvent(this, command);
}

void CMainWindow::OnNextPane() {
    // Two panes: the search bar and the view.
    if (FindFocus() == view_) {
        searchBar_->SetFocus();
        // Moves the keyboard from the bar itself to a control inside it.
        searchBar_->NavigateIn();
    } else {
        view_->SetFocus();
    }
}

void CMainWindow::ToggleToolbar() {
    wxAuiPaneInfo& pane = layout_.GetPane(toolbar_);
    pane.Show(!pane.IsShown());
    // A change to a pane's info shows only after Update.
    layout_.Update();
    GetMenuBar()->Check(WxCommandId(ids::kViewToolbar), pane.IsShown());
}

void CMainWindow::ToggleStatusBar() {
    wxStatusBar* bar = GetStatusBar();
    bar->Show(!bar->IsShown());
    GetMenuBar()->Check(WxCommandId(ids::kViewStatusBar), bar->IsShown());
    // Lays the window out anew, so that the panes take up or give back the status bar's strip.
    SendSizeEvent();
}

void CMainWindow::OnIdle(wxIdleEvent& event) {
    event.Skip();
    wxStatusBar* bar = GetStatusBar();
    if (bar == nullptr) return;
    for (std::size_t i = 0; i < strings::kIndicators.size(); ++i) {
        // The kana lock has no state the toolkit can read; its pane stays blank.
        const bool on = kIndicatorKeys[i] != WXK_NONE && wxGetKeyState(kIndicatorKeys[i]);
        // Idle events come often; a pane is written only when its key's state has changed.
        if (on == indicatorsOn_[i]) continue;
        indicatorsOn_[i] = on;
        // Pane 0 holds the messages, so indicator 0 stands in pane 1.
        bar->SetStatusText(on ? Utf8ToWx(strings::kIndicators[i]) : wxString(), static_cast<int>(i + 1));
    }
}

void CMainWindow::OnAbout() {
    CVersionInfoDlg dialog(this);
    dialog.ShowModal();
}

bool CMainWindow::SaveModified() {
    if (!doc_->IsModified()) return true;
    ProgramMessageDialog ask(this, wxString::Format(Utf8ToWx(strings::kAskSaveChanges), doc_->Title()),
                             Utf8ToWx(strings::kAppTitle), wxYES_NO | wxCANCEL | wxICON_EXCLAMATION | wxCENTRE);
    switch (ask.ShowModal()) {
        case wxID_YES: return OnSave();
        case wxID_NO: return true;
        default: return false;
    }
}

void CMainWindow::OnNew() {
    if (!SaveModified()) return;
    doc_->OnNewDocument();
    // The hits belong to the text that has just been replaced, so they go with it, and the charts
    // follow.
    ForgetResult();
    UpdateTitle();
}

void CMainWindow::OnOpen() {
    if (!SaveModified()) return;
    wxFileDialog dialog(this, Utf8ToWx(strings::kOpenCaption), "", "", Utf8ToWx(strings::kAllFilesFilter) + "|*",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() == wxID_OK) OpenDocument(dialog.GetPath());
}

bool CMainWindow::OpenDocument(const wxString& path) {
    wxString note;
    const bool opened = doc_->OnOpenDocument(path, note);
    if (opened) {
        ForgetResult();
        RememberFile(path);
        UpdateTitle();
    } else {
        // A file that cannot be opened is taken off the recent list.
        recent_.Remove(std::string(path.utf8_str()));
        RebuildRecentMenu();
    }
    // The document may leave a note after a successful opening too, so it is shown in both cases.
    if (!note.empty()) ShowProgramMessage(this, std::string(note.utf8_str()), "");
    return opened;
}

void CMainWindow::ForgetResult() {
    frame_->ForgetResult();
    charts_->Follow();
}

void CMainWindow::OnRecentFile(int index) {
    // The handlers are bound for the full size of the list, which may hold fewer paths.
    if (static_cast<std::size_t>(index) >= recent_.Paths().size()) return;
    // The path is copied before SaveModified is called: saving there calls RememberFile, which
    // changes the list, and the index might then name another file.
    const wxString path = wxString::FromUTF8(recent_.Paths()[static_cast<std::size_t>(index)]);
    if (SaveModified()) OpenDocument(path);
}

// False when the user cancels or the file cannot be written; SaveModified passes this on, so that
// an unsaved text is not lost.
bool CMainWindow::OnSave() {
    if (doc_->PathName().empty()) return OnSaveAs();
    return SaveTo(doc_->PathName());
}

bool CMainWindow::OnSaveAs() {
    // Only a document that already has a file offers its title as the name.
    wxFileDialog dialog(this, Utf8ToWx(strings::kSaveAsCaption), "", doc_->PathName().empty() ? wxString() : doc_->Title(),
                        Utf8ToWx(strings::kAllFilesFilter) + "|*", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return false;
    return SaveTo(dialog.GetPath());
}

bool CMainWindow::SaveTo(const wxString& path) {
    wxString error;
    if (!doc_->OnSaveDocument(path, error)) {
        ShowProgramMessage(this, std::string(error.utf8_str()), "");
        return false;
    }
    // The list and the title change only after the file has been written.
    RememberFile(path);
    UpdateTitle();
    return true;
}

void CMainWindow::RememberFile(const wxString& path) {
    recent_.Add(std::string(path.utf8_str()));
    RebuildRecentMenu();
}

void CMainWindow::RebuildRecentMenu() {
    int position = 0;
    const int first = WxCommandId(ids::kFileMruFirst);
    for (int id = first; id < first + RecentFiles::kSize; ++id) {
        size_t found = 0;
        if (fileMenu_->FindChildItem(id, &found) == nullptr) continue;
        // Each removal moves the later entries up, so the place found stays that of the first one:
        // entries at 6, 7 and 8 are each found at 6.
        position = static_cast<int>(found);
        fileMenu_->Destroy(id);
    }
    const auto& paths = recent_.Paths();
    if (paths.empty()) {
        // The disabled entry has the first recent id, so the next rebuild finds it and with it the
        // place in the menu; with no entry left the place would be lost.
        fileMenu_->Insert(position, first, Utf8ToWx(strings::kRecentFilesEntry));
        fileMenu_->Enable(first, false);
        return;
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        wxString label = wxString::FromUTF8(paths[i]);
        // A single "&" in a menu label marks the next letter as its key, so one in a path has to
        // be doubled to show.
        label.Replace("&", "&&");
        fileMenu_->Insert(position + i, first + static_cast<int>(i),
                          wxString::Format("&%zu %s", i + 1, label), Utf8ToWx(strings::kRecentFilePrompt));
    }
}

void CMainWindow::UpdateTitle() {
    SetTitle(doc_->Title() + " - " + Utf8ToWx(strings::kAppTitle));
}

void CMainWindow::OnClose(wxCloseEvent& event) {
    // A running search is stopped first; the window closes once it has ended.
    if (Searching()) {
        closeWhenSearchEnds_ = true;
        closeWithoutAsking_ = closeWithoutAsking_ || !event.CanVeto();
        frame_->RequestStop();
        if (event.CanVeto()) event.Veto();
        return;
    }
    closeWhenSearchEnds_ = false;
    if (event.CanVeto() && !SaveModified()) {
        event.Veto();
        return;
    }
    CStartupPictureWnd::CloseSplash();
    // The recent files and the window's layout go into the profile that the frame saves with
    // its settings.
    UserProfile& profile = frame_->Profile();
    recent_.Save(profile);
    SaveWindowLayout(CurrentLayout(LoadWindowLayout(profile.AsRead())), profile);
    frame_->OnDestroy();
    Destroy();
}
