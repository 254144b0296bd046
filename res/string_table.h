#pragma once

#include <array>
#include <string_view>

// The windows' own texts, UTF-8, each in one place: here the captions and panes the desktop
// program (app/) shows itself, in string_table.cpp the commands' prompts, and the labels of the
// menus and the dialogs in their resources beside this file (menu_128.cpp,
// dialog_templates.cpp). A text that a layer below the windows shows or writes (a message, a
// caption, a piece of a result line) is CP932 in texts/cp932_texts.h, and a window shows it
// through Cp932ToWx.
namespace strings {

inline constexpr std::string_view kAppTitle = "zanod";                    // 57344
inline constexpr std::string_view kUntitled = "Untitled";                 // 61443
inline constexpr std::string_view kIdle = "ﾚﾃﾞｨ";                         // the message pane at rest
inline constexpr std::string_view kAllFilesFilter = "すべてのﾌｧｲﾙ (*.*)";
inline constexpr std::string_view kNoSearchBar = "ダイアログバーを作成できません.";
// The document's commands and their file dialogs; %s stands for a file's name or path.
inline constexpr std::string_view kAskSaveChanges = "%s への変更を保存しますか?";
inline constexpr std::string_view kOpenCaption = "開く";
inline constexpr std::string_view kSaveAsCaption = "名前を付けて保存";
// The file chooser of the search environment dialog's "参照...".
inline constexpr std::string_view kVariantFileCaption = "異体字ファイルの選択";
inline constexpr std::string_view kCannotOpen = "%s を開けません.";
inline constexpr std::string_view kCannotSave = "%s に保存できません.";
inline constexpr std::string_view kShownWithGeta =
    "このﾌｧｲﾙには CP932 の文字でないﾊﾞｲﾄがあり, 〓 として表示しています.\n"
    "保存すると, そのﾊﾞｲﾄは 〓 として書かれます.";
inline constexpr std::string_view kCannotWriteAsCp932 = "CP932 で書けない文字があるため, 保存できません.";
// The File menu's list of recent files: the entry before it and each file's prompt.
inline constexpr std::string_view kRecentFilesEntry = "最新のﾌｧｲﾙ";
inline constexpr std::string_view kRecentFilePrompt = "この文書を開く";
// The message pane while a search runs, and after one was stopped; %s stand for numbers.
inline constexpr std::string_view kSearching = "検索中";
inline constexpr std::string_view kSearchedBytes = "%s/%sバイト (%s%%)";
inline constexpr std::string_view kSearchedFiles = "%s/%sファイル";
inline constexpr std::string_view kStopHint = "Escで中止";
// The second button of a message box shown while a search runs, which Esc chooses too.
inline constexpr std::string_view kStopSearchButton = "検索を中止";
// The export of the current result: its file dialog's caption and choices, in order.
inline constexpr std::string_view kExportCaption = "検索結果のエクスポート";
inline constexpr std::array<std::string_view, 4> kExportChoices = {
    "TSV UTF-8 (*.tsv)|*.tsv", "CSV UTF-8 (*.csv)|*.csv", "TSV Shift-JIS (*.tsv)|*.tsv", "CSV Shift-JIS (*.csv)|*.csv"};
// A hit whose record its file no longer holds; %s stands for the file.
inline constexpr std::string_view kCannotReadRecord = "%s からこのヒットのレコードを読めません.";
// A hit whose file was written, replaced or removed since the search; %s stands for the file.
inline constexpr std::string_view kRecordFileChanged =
    "%s は検索の後で変更されたため、このヒットのレコードを表示できません.";
// Print preview on a system with no printer, whose page the preview would take its size from.
inline constexpr std::string_view kNoPrinterForPreview =
    "プリンタがインストールされていないため、印刷プレビューを表示できません. "
    "プリンタを追加してから、もう一度お試しください.";
// The key-state panes after the message pane, in order.
inline constexpr std::array<std::string_view, 4> kIndicators = {"ｶﾅ", "CAP", "NUM", "SCRL"};
// The view's find dialog.
inline constexpr std::string_view kFindCaption = "検索";
// The windows of the hit tables and the dispersion plot; the tables' column heads are the
// results' (texts::kFormColumn and the like), shared with the command line's TSV.
inline constexpr std::string_view kTablesTitle = "表記・所在の集計表";
inline constexpr std::string_view kFormsCaption = "表記ごとの件数";
inline constexpr std::string_view kLocationsCaption = "所在ごとの件数 (表記別)";
inline constexpr std::string_view kFilesCaption = "ファイルごとの件数 (表記別)";
inline constexpr std::string_view kPlotTitle = "分布図";
inline constexpr std::string_view kNoHitsToShow = "KWIC か GREP の検索結果がありません.";
// The empty view of a first start: what to do, and where the sample database is (%s, a line
// of its own, left out when there is none beside the program).
inline constexpr std::string_view kFirstScreenHint =
    "検索のしかた:\n"
    "  1. 「検索ファイル」に検索するファイルの名前 (GREP ではパターン *.txt など) を、\n"
    "     「ディレクトリ」にその場所を指定します (参照... で選ぶか、ファイルをこのウィンドウにドロップ)\n"
    "  2. 「検索語」に検索語を入力します (↓ でこれまでの検索語)\n"
    "  3. 検索KWIC (Alt+S、または検索語で Enter) か 検索GREP (Alt+G) で検索します\n"
    "%s";
inline constexpr std::string_view kSampleDatabase = "\n見本のデータベース: %s";
// The user's guide: its window's title, and the message when its file (%s) is not there.
inline constexpr std::string_view kGuideTitle = "zanod 使い方";
inline constexpr std::string_view kNoGuide = "使い方のファイル %s が見つかりません.";
// The search bar's folder chooser, and a folder chosen there whose name CP932 cannot write.
inline constexpr std::string_view kChooseDirectoryCaption = "検索するディレクトリの選択";
inline constexpr std::string_view kDirectoryNameNotCp932 = "%s は名前に CP932 で書けない文字があるため, 検索ディレクトリにできません.";

}  // namespace strings

// A command's status-bar prompt and tooltip: the text before and after the line feed of its
// string. Both empty for a command without a prompt.
struct CommandPrompt {
    std::string_view prompt;
    std::string_view tooltip;
};
CommandPrompt PromptOf(int command);
