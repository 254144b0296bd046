#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/frame_platform.h"
#include "frame/key_history.h"
#include "frame/search_progress.h"
#include "frame/user_profile.h"
#include "frame/view_find.h"
#include "search/file_field.h"
#include "results/gaiji_list_printer.h"
#include "search/grep_search.h"
#include "results/grep_text_printer.h"
#include "results/hit_order.h"
#include "search/kwic_search.h"
#include "search/regex_matcher.h"
#include "results/kwic_text_printer.h"
#include "frame/result_buffer.h"
#include "results/result_hits.h"
#include "results/search_events_tee.h"
#include "search/search_settings.h"

// The main window's logic: it owns the settings, the result text, the search engines with
// their key forms, and the jump origin, and handles every search and tool command. The
// window under it calls OnCreate once its bars exist and OnDestroy when it goes; in between,
// each command's handler runs to its end.
class CMainFrame {
public:
    // profilePath is native; the profile is read from it now and written back to it once, when
    // the frame is destroyed.
    CMainFrame(const FramePlatform& platform, std::string profilePath);

    // Loads the settings from the profile and fills the search bar.
    void OnCreate();
    // Writes the settings back to the profile, with whatever else the program set in it meanwhile
    // (the window's recent files). A failed write only leaves a line on stderr.
    void OnDestroy();

    // Runs one of the commands below to its end. Memory that runs out ends the command, not
    // the program: the user is told, and the result so far stays.
    void RunCommand(void (CMainFrame::*command)());

    void OnSearchKwic();           // 32773 "検索KWIC(&S)"
    void OnSearchGrep();           // 32787 "検索GREP(&G)"
    void OnGaijiScan();            // 32774 "外字検索表示"
    void OnVariantConvert();       // 32775 "異体字ベース変換"
    void OnSearchFind();           // 32785, the FIND button
    void OnSearchClip();           // 32779 "検索語CLIP(&R)"
    // F3 and Shift+F3: the next or the previous occurrence of the key in the box, in the
    // view, from the selection on, round past the end (or the start) once.
    void OnFindKeyNext();
    void OnFindKeyPrevious();
    void OnJumpTop();              // 32780 "ファイル先頭(&T)"
    void OnJumpEnd();              // 32781 "ファイル末尾(&E)"
    void OnJumpPrevious();         // 32782 "元の位置(&P)"
    void OnJumpPosition();         // 32783 "指定位置(&A)"
    void OnSearchDriveSettings();  // 32771 "検索ドライブ設定"
    void OnSearchEnvSettings();    // 32772 "検索環境設定"
    // The sort menu: the current KWIC result in an order, its key header on top.
    void OnSortByKey();            // 32810 "キーと右文脈(&R)"
    void OnSortByLeft();           // 32811 "左文脈(&L)"
    void OnSortByLocation();       // 32812 "所在情報(&P)"
    void OnSortByFile();           // 32813 "ファイル内の順(&F)"
    // Only a KWIC result with hits has lines to sort, and only while the view shows it as the
    // search or the last sort wrote it.
    bool CanSortHits() const;
    HitOrder CurrentHitOrder() const { return hitOrder_; }
    // The view shows another text than the result (a new or an opened document): there are no
    // hits to sort or export until the next search.
    void ForgetResult();
    // How far the last search had read when the result buffer filled; none for a result whole.
    const std::optional<SearchProgress::State>& ResultCutShortAt() const { return resultCutShortAt_; }
    // Called as each search ends, after the arrow cursor is back and before its closing
    // message, with what the status bar says of its result (CP932): the counts of the hits it
    // holds, or of the gaiji codes listed.
    void SetCountsListener(std::function<void(std::string_view counts)> listener) { showCounts_ = std::move(listener); }

    // Combo box 1012 of the search bar: a new entry selected enters that directory; gaining
    // the focus opens the list. Neither acts while a step's message box is open.
    void OnDirectorySelectionChange();
    void OnDirectoryListFocus();
    // A directory named whole, typed into the directory list's box or chosen in the system's
    // folder chooser (CP932): it becomes the search directory at once, its list filled, unless
    // it cannot be listed, which is said.
    void EnterDirectory(std::string_view path);
    // Files or folders dropped on the window (CP932 paths): a folder becomes the search
    // directory; files make their folder the search directory and fill the file field with
    // their names, a ";" list for several (those of the first file's folder).
    void TakeDroppedPaths(const std::vector<std::string>& paths);

    SearchSettings& Settings() { return settings_; }
    UserProfile& Profile() { return profile_; }
    long JumpOrigin() const { return jumpOrigin_; }
    // The view's find memory, which the view's own find dialog forgets when it opens.
    ViewFind& Find() { return find_; }
    // How far the running search has come; a stop asked of it ends the search at its next step,
    // keeps the result so far and says so. Both from any thread.
    const SearchProgress& Progress() const { return progress_; }
    void RequestStop() { progress_.RequestStop(); }
    // The hits of the current result: of the last KWIC or GREP search, none after a gaiji scan.
    ResultHits& CurrentHits() { return hits_; }
    const ResultHits& CurrentHits() const { return hits_; }

private:
    void StartNewResult();
    void KeepHitsOfTheResult();
    // Takes the key from the search bar into SearchString, at most limit bytes of it. A key
    // that holds a character CP932 cannot write is not taken: SearchString keeps the key
    // before it, no search runs until another key is taken, and the answer is false.
    bool TakeKey(std::size_t limit);
    OutsideCharacters KeyOutsideCharacters() const;
    // Reads the key, the file field and the directory into the settings, as a search starts;
    // false when the key was not taken, which has been said.
    bool ReadSearchBar();
    // Hands the engines the matcher of the key's kind; false when a regular expression does not
    // compile, which has been said.
    bool ChooseKeyMatchers();
    void ShowUnwritableKey();
    // "検索を終了しました.", or that the search was stopped.
    void ShowSearchEnded();
    void SortHits(HitOrder order);
    void ShowFileError();
    void FillFileCombo();
    void FillDirectoryList();
    void SaveJumpOrigin();
    void FindKey(bool backward);

    FramePlatform platform_;
    UserProfile profile_;
    SearchSettings settings_;
    KeyHistory keyHistory_;
    long jumpOrigin_ = 1;
    bool keyUnwritable_ = false;  // the key last given could not be taken
    ResultBuffer result_;
    // The searches' printers, all writing into the result.
    KwicTextPrinter kwicText_;
    GrepTextPrinter grepText_;
    GaijiListPrinter gaijiList_;
    // Beside the printers of the searches, the hits of their result and the progress.
    ResultHits hits_;
    SearchProgress progress_;
    SearchEventsTee kwicEvents_;
    SearchEventsTee grepEvents_;
    SearchEventsTee gaijiEvents_;
    HitOrder hitOrder_ = HitOrder::File;
    std::optional<SearchProgress::State> resultCutShortAt_;
    std::function<void(std::string_view)> showCounts_;
    FileField fileField_;
    KwicSearch kwic_;
    GrepSearch grep_;
    // The engines' matchers of a regular-expression key (RegularExpression)
    RegexMatcher kwicRegex_{KwicSearch::kLeadSlots};
    RegexMatcher grepRegex_;
    ViewFind find_;
    // A step of the directory list is showing its message box.
    bool enteringDirectory_ = false;
};
