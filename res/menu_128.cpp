/*
 * Describes the main menu bar as constant tables, from which MainMenu returns a view of the top
 * level. An entry of the bar either has command 0 and a span of popup items, or a command of its
 * own and an empty span. The spans point into the arrays above them, so a popup must be defined
 * before kMenu names it.
 */
#include "res/menu_128.h"

#include "res/resource_ids.h"

namespace {

// All defaults: the empty label is what marks a separator, and command stays 0.
constexpr MenuItemSpec kSeparator{};

// The recent files' item starts greyed and carries the first id of their range, 57616.
constexpr MenuItemSpec kFile[] = {
    {"新規作成(&N)\tCtrl+N", ids::kFileNew},
    {"開く(&O)...\tCtrl+O", ids::kFileOpen},
    {"上書き保存(&S)\tCtrl+S", ids::kFileSave},
    {"名前を付けて保存(&A)...", ids::kFileSaveAs},
    {"検索結果のエクスポート(&E)...", ids::kExportHits},
    kSeparator,
    {"印刷(&P)...\tCtrl+P", ids::kFilePrint},
    {"印刷ﾌﾟﾚﾋﾞｭｰ(&V)", ids::kFilePrintPreview},
    {"ﾌﾟﾘﾝﾀの設定(&R)...", ids::kFilePrintSetup},
    kSeparator,
    {"最新のﾌｧｲﾙ", ids::kFileMruFirst, true},
    kSeparator,
    {"ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", ids::kAppExit},
};

constexpr MenuItemSpec kJump[] = {
    {"ファイル先頭(&T)", ids::kJumpTop},
    {"ファイル末尾(&E)", ids::kJumpEnd},
    {"元の位置(&P)", ids::kJumpBack},
    {"指定位置(&A)", ids::kJumpTo},
};

constexpr MenuItemSpec kEdit[] = {
    {"元に戻す(&U)\tCtrl+Z", ids::kEditUndo},
    kSeparator,
    {"切り取り(&T)\tCtrl+X", ids::kEditCut},
    {"ｺﾋﾟｰ(&C)\tCtrl+C", ids::kEditCopy},
    {"貼り付け(&P)\tCtrl+V", ids::kEditPaste},
};

// The flags go by position: greyed is false, check is true.
constexpr MenuItemSpec kView[] = {
    {"ﾂｰﾙ ﾊﾞｰ(&T)", ids::kViewToolbar, false, true},
    {"ｽﾃｰﾀｽ ﾊﾞｰ(&S)", ids::kViewStatusBar, false, true},
};

// The orders of the current KWIC result, and its hit tables and dispersion plot.
constexpr MenuItemSpec kSort[] = {
    {"キーと右文脈(&R)", ids::kSortByKey, false, false, true},
    {"左文脈(&L)", ids::kSortByLeft, false, false, true},
    {"所在情報(&P)", ids::kSortByLocation, false, false, true},
    {"ファイル内の順(&F)", ids::kSortByFile, false, false, true},
    kSeparator,
    {"表記・所在の集計表(&T)", ids::kHitTables},
    {"分布図(&D)", ids::kDispersionPlot},
};

constexpr MenuItemSpec kSearchEnvironment[] = {
    {"検索ドライブ設定", ids::kSearchDrive},
    {"検索環境設定", ids::kSearchEnv},
    {"外字検索表示", ids::kGaijiScan},
    {"異体字ベース変換", ids::kVariantConvert},
};

constexpr MenuItemSpec kHelp[] = {
    {"使い方(&H)\tF1", ids::kHelpGuide},
    {"ﾊﾞｰｼﾞｮﾝ情報(zanod) (&A)...", ids::kAppAbout},
};

// The fourth entry has an empty label but a command, so it is a command entry of the bar, not a
// separator.
constexpr MenuBarEntrySpec kMenu[] = {
    {"ﾌｧｲﾙ(&F)", 0, kFile},
    {"検索KWIC(&S)", ids::kSearchKwic, {}},
    {"検索FIND(&L)", ids::kEditFind, {}},
    {"", ids::kEmptyEntry, {}},
    {"検索GREP(&G)", ids::kSearchGrep, {}},
    {"ジャンプ(&J)", 0, kJump},
    {"検索語CLIP(&R)", ids::kKeyFromClipboard, {}},
    {"編集(&E)", 0, kEdit},
    {"表示(&V)", 0, kView},
    {"並べ替え(&O)", 0, kSort},
    {"検索環境(&D)", 0, kSearchEnvironment},
    {"ﾍﾙﾌﾟ(&H)", 0, kHelp},
};

}  // namespace

std::span<const MenuBarEntrySpec> MainMenu() { return kMenu; }
