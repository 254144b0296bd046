/*
 * Looks up the descriptive texts of a command by its id. Each table row holds one string, which
 * PromptOf splits at its first line feed into the two parts of a CommandPrompt. Both parts are
 * views into string literals, so nothing is copied and they stay valid for the whole run.
 */
#include "res/string_table.h"

#include <utility>

#include "res/resource_ids.h"

namespace {

// The search goes by id, so the order of rows is free, but of two rows with one id the first would
// win.
constexpr std::pair<int, std::string_view> kPrompts[] = {
    {ids::kSearchKwic, "検索のKWIC形式による表示"},
    {ids::kKeyFromClipboard, "クリップボードから検索語を得る"},
    {ids::kFindResult, "FINDによる検索"},
    {ids::kSearchGrep, "指定した文字列のGrepによる検索"},
    {ids::kSearchStop, "実行中の検索を中止 (Esc)\n検索の中止"},
    {ids::kSortByKey, "KWICの結果をキーと右文脈の順に並べ替える"},
    {ids::kSortByLeft, "KWICの結果を左文脈の順に並べ替える (キーの前の文字から逆に読む)"},
    {ids::kSortByLocation, "KWICの結果を所在情報の順に並べ替える"},
    {ids::kSortByFile, "KWICの結果をファイル内の順に戻す"},
    {ids::kExportHits, "検索結果をTSVまたはCSVのファイルに書き出す"},
    {ids::kHitTables, "検索結果の件数を表記ごと・所在ごとに表示"},
    {ids::kDispersionPlot, "検索結果がファイルのどこにあるかを表記ごとの色で表示"},
    {ids::kFileNew, "新規にﾌｧｲﾙを作成\n新規ﾌｧｲﾙ"},
    {ids::kFileOpen, "既存のﾌｧｲﾙを開く\n開く"},
    {ids::kFileSave, "作業中の文書を上書きして保存\n上書き保存"},
    {ids::kFileSaveAs, "作業中の文書に名前を付けて保存\n名前を付けて保存"},
    {ids::kFilePrintSetup, "ﾌﾟﾘﾝﾀと印刷の設定を変更\n印刷設定"},
    {ids::kFilePrint, "作業中の文書を印刷\n印刷"},
    {ids::kFilePrintPreview, "印刷される姿を表示\n印刷ﾌﾟﾚﾋﾞｭｰ"},
    {ids::kEditCopy, "選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞへ\nｺﾋﾟｰ"},
    {ids::kEditCut, "選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞへ\n切り取り"},
    {ids::kEditFind, "文字列を指定して検索\n検索"},
    {ids::kEditPaste, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を挿入\n貼り付け"},
    {ids::kEditUndo, "直前の操作を取り消す\n元に戻す"},
    {ids::kAppAbout, "ﾌﾟﾛｸﾞﾗﾑの版を表示\nﾊﾞｰｼﾞｮﾝ情報"},
    {ids::kHelpGuide, "このﾌﾟﾛｸﾞﾗﾑの使い方を表示\n使い方"},
    {ids::kAppExit, "ｱﾌﾟﾘｹｰｼｮﾝを終了\n終了"},
    {ids::kViewToolbar, "ﾂｰﾙ ﾊﾞｰを表示または隠す\nﾂｰﾙ ﾊﾞｰ"},
    {ids::kViewStatusBar, "ｽﾃｰﾀｽ ﾊﾞｰを表示または隠す\nｽﾃｰﾀｽ ﾊﾞｰ"},
};

}  // namespace

// For kFileOpen the parts are "既存のﾌｧｲﾙを開く" and "開く"; kSearchKwic has no line feed, so its second
// part is empty.
CommandPrompt PromptOf(int command) {
    for (const auto& [id, text] : kPrompts) {
        if (id != command) continue;
        const auto lineFeed = text.find('\n');
        if (lineFeed == std::string_view::npos) return {text, {}};
        return {text.substr(0, lineFeed), text.substr(lineFeed + 1)};
    }
    // A command without a row, such as kJumpTop, gets an empty prompt rather than an error.
    return {};
}
