#pragma once

#include <string_view>

// The program's CP932 texts: every message, caption and piece of text that the engines, the
// result printers, the dialogs' logic, the frame and the command line show or write, as the
// CP932 bytes they are shown or written as, each in this one place. The source stays ASCII (a
// byte that is no ASCII is an escape, the text follows in a comment) so that no compiler's
// execution character set can change a byte. This header is below every layer that shows text
// (it includes nothing of ours), so the engines see it as well as the frame. The windows' own
// texts are UTF-8 and live in res/ (res/string_table.h, the menus and dialog templates); a
// window shows a text of this header through Cp932ToWx.

namespace texts {

// Engine messages and captions
inline constexpr std::string_view kCaptionError = "Error";  // Error
inline constexpr std::string_view kCaptionKwic = "KWIC\x8c\x9f\x8d\xf5";  // KWIC検索
inline constexpr std::string_view kCaptionGrep = "\x8c\x9f\x8d\xf5Grep";  // 検索Grep
inline constexpr std::string_view kCaptionKeyInput = "\x8c\x9f\x8d\xf5\x83L\x81[\x93\xfc\x97\xcd\x83~\x83X";  // 検索キー入力ミス
inline constexpr std::string_view kMsgVariantFileMissing = "\x88\xd9\x91\xcc\x8e\x9a\x83t\x83@\x83" "C\x83\x8b\x82\xaa\x8c\xa9\x82\xc2\x82\xa9\x82\xe8\x82\xdc\x82\xb9\x82\xf1";  // 異体字ファイルが見つかりません
inline constexpr std::string_view kMsgSearchFileError = "\x8c\x9f\x8d\xf5\x83t\x83@\x83" "C\x83\x8b\x82\xcc\x8c\xeb\x82\xe8";  // 検索ファイルの誤り
// The same, of one of many files, its path after it.
inline constexpr std::string_view kMsgSearchFileErrorOf = "\x8c\x9f\x8d\xf5\x83t\x83@\x83" "C\x83\x8b\x82\xcc\x8c\xeb\x82\xe8\x81\x46";  // 検索ファイルの誤り：
inline constexpr std::string_view kMsgRecordBufferFull = "\x83\x8c\x83R\x81[\x83h\x81" "E\x83o\x83" "b\x83t\x83@\x82\xaa\x82\xa0\x82\xd3\x82\xea\x82\xdc\x82\xb5\x82\xbd";  // レコード・バッファがあふれました
inline constexpr std::string_view kMsgLocationBufferFull = "\x8f\x8a\x8d\xdd\x8f\xee\x95\xf1\x81" "E\x83o\x83" "b\x83t\x83@\x82\xaa\x82\xa0\x82\xd3\x82\xea\x82\xdc\x82\xb5\x82\xbd";  // 所在情報・バッファがあふれました
inline constexpr std::string_view kMsgFileChanged = "\x8c\x9f\x8d\xf5\x92\x86\x82\xc9\x83t\x83@\x83" "C\x83\x8b\x82\xaa\x95\xcf\x8dX\x82\xb3\x82\xea\x82\xdc\x82\xb5\x82\xbd\x81" "F";  // 検索中にファイルが変更されました：
// A file not valid in its encoding: the encoding's name, this, the path, the offset between these two.
inline constexpr std::string_view kMsgInvalidBytes = "\x82\xcc\x95\xb6\x8e\x9a\x82\xc6\x82\xb5\x82\xc4\x93\xc7\x82\xdf\x82\xc8\x82\xa2\x83o\x83" "C\x83g\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb7\x81" "F";  // の文字として読めないバイトがあります：
inline constexpr std::string_view kMsgInvalidBytesOffsetOpen = "\x81i\x83I\x83t\x83Z\x83" "b\x83g ";  // （オフセット 
inline constexpr std::string_view kMsgInvalidBytesOffsetClose = "\x81j";  // ）
inline constexpr std::string_view kMsgOutsideCodesRanOut =
    "CP932\x82\xc9\x82\xc8\x82\xa2\x95\xb6\x8e\x9a\x82\xaa" "940\x8e\xed\x82\xf0\x92\xb4\x82\xa6\x82\xbd\x82\xbd\x82\xdf\x81" "A\x82\xbb\x82\xea\x88\xc8\x8c\xe3\x82\xc9\x8c\xbb\x82\xea\x82\xbd\x95\xb6\x8e\x9a\x82\xcd\x81\xac\x82\xc6\x82\xb5\x82\xc4\x93\xc7\x82\xdd\x82\xdc\x82\xb7";  // CP932にない文字が940種を超えたため、それ以後に現れた文字は〓として読みます
// A directory typed into the directory list's box or chosen that cannot be listed; its path follows
inline constexpr std::string_view kMsgCannotOpenDirectory = "\x83" "f\x83" "B\x83\x8c\x83N\x83g\x83\x8a\x82\xf0\x8aJ\x82\xaf\x82\xdc\x82\xb9\x82\xf1\x81" "F";  // ディレクトリを開けません：
inline constexpr std::string_view kMsgTooManyKeyForms = "\x88\xd9\x91\xcc\x8e\x9a\x82\xcc\x91g\x82\xdd\x8d\x87\x82\xed\x82\xb9\x82\xaa" "1024\x92\xca\x82\xe8\x82\xf0\x92\xb4\x82\xa6\x82\xe9\x82\xbd\x82\xdf\x81" "A\x88\xc8\x8d~\x82\xcc\x88\xd9\x91\xcc\x8e\x9a\x82\xcd\x93W\x8aJ\x82\xb5\x82\xdc\x82\xb9\x82\xf1";  // 異体字の組み合わせが1024通りを超えるため、以降の異体字は展開しません
// A regular-expression key: "正規表現の" N "文字目に誤りがあります：" and Oniguruma's reason, and
// the message of a pattern stopped by its retry limit.
inline constexpr std::string_view kMsgRegexFaultBefore = "\x90\xb3\x8bK\x95\\\x8c\xbb\x82\xcc";  // 正規表現の
inline constexpr std::string_view kMsgRegexFaultAfter = "\x95\xb6\x8e\x9a\x96\xda\x82\xc9\x8c\xeb\x82\xe8\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb7\x81" "F";  // 文字目に誤りがあります：
inline constexpr std::string_view kMsgRegexRunaway = "\x90\xb3\x8bK\x95\\\x8c\xbb\x82\xcc\x8f\xc6\x8d\x87\x82\xc9\x8e\xe8\x8a\xd4\x82\xaa\x82\xa9\x82\xa9\x82\xe8\x82\xb7\x82\xac\x82\xe9\x82\xbd\x82\xdf\x81" "A\x8c\x9f\x8d\xf5\x82\xf0\x92\x86\x8e~\x82\xb5\x82\xdc\x82\xb5\x82\xbd";  // 正規表現の照合に手間がかかりすぎるため、検索を中止しました
inline constexpr std::string_view kMsgResultBufferFull = "\x8c\x9f\x8d\xf5\x8c\x8b\x89\xca\x82\xaa\x8c\x8b\x89\xca\x83o\x83" "b\x83t\x83@\x82\xc9\x8e\xfb\x82\xdc\x82\xe7\x82\xc8\x82\xa2\x82\xbd\x82\xdf\x81" "A\x8c\x9f\x8d\xf5\x82\xf0\x92\x86\x8e~\x82\xb5\x82\xdc\x82\xb5\x82\xbd";  // 検索結果が結果バッファに収まらないため、検索を中止しました
inline constexpr std::string_view kMsgUnconvertibleFileName = "Shift-JIS\x82\xc5\x95\x5c\x82\xb9\x82\xc8\x82\xa2\x95\xb6\x8e\x9a\x82\xf0\x8a\xdc\x82\xde\x82\xbd\x82\xdf\x81" "A\x8e\x9f\x82\xcc\x83t\x83\x40\x83" "C\x83\x8b\x82\xf0\x8c\x9f\x8d\xf5\x82\xb5\x82\xdc\x82\xb9\x82\xf1\x81" "F";  // Shift-JISで表せない文字を含むため、次のファイルを検索しません：

// The pieces of the result lines the printers write
inline constexpr std::string_view kKeyHeader = "\x8c\x9f\x8d\xf5\x83L\x81[\x81" "F";  // 検索キー：
inline constexpr std::string_view kResultHeader = "\x8c\x9f\x8d\xf5\x8c\x8b\x89\xca\x81" "F\x0d\x0a";  // 検索結果：\r\n
inline constexpr std::string_view kOpenBracket = "\x81m";  // ［
inline constexpr std::string_view kCloseBracket = "\x81n";  // ］
inline constexpr std::string_view kIdeographicSpace = "\x81@";  // 　
inline constexpr std::string_view kGrepFileOpen = "[File# ";
inline constexpr std::string_view kGrepFileClose = "]";
// After the file's header, the encoding it was read in when that is not CP932: " (UTF-8)".
inline constexpr std::string_view kGrepFileEncodingOpen = " (";
inline constexpr std::string_view kGrepFileEncodingClose = ")";
inline constexpr std::string_view kGrepLineOpen = "[Line#";
inline constexpr std::string_view kGrepLineClose = "] ";

// The column heads of the hit tables (the window's and the command line's TSV), the mark
// whose last occurrence ends a location's part, and the unit of the plot's hit counts
inline constexpr std::string_view kFormColumn = "\x95\x5c\x8b\x4c";  // 表記
inline constexpr std::string_view kHitsColumn = "\x8c\x8f\x90\x94";  // 件数
// The one form of a regular expression's tables and plot for every matched text past the first
// ones they tell apart.
inline constexpr std::string_view kOtherMatchedTexts = "\x81\x69\x82\xbb\x82\xcc\x91\xbc\x82\xcc\x95\x5c\x8b\x4c\x81\x6a";  // （その他の表記）
inline constexpr std::string_view kLocationColumn = "\x8f\x8a\x8d\xdd";  // 所在
inline constexpr std::string_view kFileColumn = "\x83\x74\x83\x40\x83\x43\x83\x8b";  // ファイル
inline constexpr std::string_view kMiddleDot = "\x81" "E";  // ・
inline constexpr std::string_view kHitsUnit = "\x8c\x8f";  // 件

// Frame commands and dialogs
inline constexpr std::string_view kCaptionGaiji = "\x8aO\x8e\x9a\x8c\x9f\x8d\xf5";  // 外字検索
inline constexpr std::string_view kCaptionVariantConvert = "\x88\xd9\x91\xcc\x8e\x9a\x95\xcf\x8a\xb7";  // 異体字変換
inline constexpr std::string_view kCaptionFind = "\x8c\x9f\x8d\xf5" "FIND    ";  // 検索FIND and four blanks
inline constexpr std::string_view kMsgSearchEnded = "\x8c\x9f\x8d\xf5\x82\xf0\x8fI\x97\xb9\x82\xb5\x82\xdc\x82\xb5\x82\xbd.";  // 検索を終了しました.
inline constexpr std::string_view kMsgSearchStopped = "\x8c\x9f\x8d\xf5\x82\xf0\x92\x86\x8e~\x82\xb5\x82\xdc\x82\xb5\x82\xbd.";  // 検索を中止しました.
inline constexpr std::string_view kMsgGaijiScanStopped = "\x8aO\x8e\x9a\x8c\x9f\x8d\xf5\x82\xf0\x92\x86\x8e~\x82\xb5\x82\xdc\x82\xb5\x82\xbd.";  // 外字検索を中止しました.
inline constexpr std::string_view kMsgGaijiScanStart = "\x8aO\x8e\x9a\x8c\x9f\x8d\xf5\x82\xcc\x8e\xc0\x8ds";  // 外字検索の実行
inline constexpr std::string_view kMsgGaijiScanEnded = "\x8aO\x8e\x9a\x8c\x9f\x8d\xf5\x82\xf0\x8fI\x97\xb9\x82\xb5\x82\xdc\x82\xb5\x82\xbd.";  // 外字検索を終了しました.
inline constexpr std::string_view kMsgVariantConvertStart = "\x88\xd9\x91\xcc\x8e\x9a\x95\xcf\x8a\xb7\x82\xcc\x8e\xc0\x8ds";  // 異体字変換の実行
inline constexpr std::string_view kMsgNoSuchFeature = "\x8c\xbb\x8d\xdd\x81" "A\x96{\x8b@\x94\\\x82\xcd\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1\x81I";  // 現在、本機能はありません！
inline constexpr std::string_view kMsgNotFound = "\x8c\xa9\x82\xc2\x82\xa9\x82\xe8\x82\xdc\x82\xb9\x82\xf1\x81I";  // 見つかりません！
inline constexpr std::string_view kMsgEnterInteger = "\x90\xae\x90\x94\x82\xf0\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x82\xad\x82\xbe\x82\xb3\x82\xa2\x81" "B";  // 整数を入力してください。
inline constexpr std::string_view kMsgOutOfMemory = "\x83\x81\x83\x82\x83\x8a\x82\xaa\x91\xab\x82\xe8\x82\xc8\x82\xa2\x82\xbd\x82\xdf\x81" "A\x8c\x9f\x8d\xf5\x82\xf0\x92\x86\x8e~\x82\xb5\x82\xdc\x82\xb5\x82\xbd";  // メモリが足りないため、検索を中止しました
inline constexpr std::string_view kMsgEnterDelimiter = "\x83" "f\x83\x8a\x83~\x83^\x82\xf0\x8ew\x92\xe8\x82\xb5\x82\xc4\x82\xad\x82\xbe\x82\xb3\x82\xa2";  // デリミタを指定してください
inline constexpr std::string_view kMsgUnwritableKey = "\x8c\x9f\x8d\xf5\x8c\xea\x82\xaaShift-JIS\x82\xc5\x95\x5c\x82\xb9\x82\xc8\x82\xa2\x95\xb6\x8e\x9a\x82\xf0\x8a\xdc\x82\xde\x82\xbd\x82\xdf\x81" "A\x8c\x9f\x8d\xf5\x82\xb5\x82\xdc\x82\xb9\x82\xf1";  // 検索語がShift-JISで表せない文字を含むため、検索しません
// The counts the status bar shows after a KWIC or GREP search: hits, then for GREP the files
// with hits and the files searched (printf formats)
inline constexpr std::string_view kKwicHitCounts = "\x83q\x83" "b\x83g %zu\x8c\x8f";  // ヒット %zu件
inline constexpr std::string_view kGrepHitCounts = "\x83q\x83" "b\x83g %zu\x8c\x8f (%zu/%zu\x83t\x83@\x83" "C\x83\x8b)";  // ヒット %zu件 (%zu/%zuファイル)
// The count after a gaiji scan, and what it says when the file holds none
inline constexpr std::string_view kGaijiCounts = "\x8aO\x8e\x9a %zu\x8c\x8f";  // 外字 %zu件
inline constexpr std::string_view kNoGaijiFound = "\x8aO\x8e\x9a\x82\xcd\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1\x82\xc5\x82\xb5\x82\xbd";  // 外字はありませんでした
// Beside the counts when the result buffer filled: how far the search had read (printf formats)
inline constexpr std::string_view kResultFullOfBytes = "\x8c\x8b\x89\xca\x83o\x83" "b\x83t\x83@\x82\xaa\x88\xea\x94t\x82\xcc\x82\xbd\x82\xdf\x81" "A\x93\xc7\x82\xf1\x82\xbe %llu/%llu \x83o\x83" "C\x83g\x82\xdc\x82\xc5\x82\xcc\x8c\x8b\x89\xca\x82\xc5\x82\xb7 (zanod-cli \x82\xc9\x82\xb1\x82\xcc\x8f\xe3\x8c\xc0\x82\xcd\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1)";  // 結果バッファが一杯のため、読んだ %llu/%llu バイトまでの結果です (zanod-cli にこの上限はありません)
inline constexpr std::string_view kResultFullOfFiles = "\x8c\x8b\x89\xca\x83o\x83" "b\x83t\x83@\x82\xaa\x88\xea\x94t\x82\xcc\x82\xbd\x82\xdf\x81" "A%llu/%llu \x83t\x83@\x83" "C\x83\x8b\x82\xf0\x8c\x9f\x8d\xf5\x82\xb5\x82\xbd\x8f\x8a\x82\xdc\x82\xc5\x82\xcc\x8c\x8b\x89\xca\x82\xc5\x82\xb7 (zanod-cli \x82\xc9\x82\xb1\x82\xcc\x8f\xe3\x8c\xc0\x82\xcd\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1)";  // 結果バッファが一杯のため、%llu/%llu ファイルを検索した所までの結果です (zanod-cli にこの上限はありません)

// The lists of the search environment dialog's combo boxes, in template order
inline constexpr std::string_view kKwicDelimiterItems[] = {"\x81^", "\x81j", "\x81\x94", "\x81n", "\x81\x93", "\x81y", "\x81z", "\x81r", "\x81\x90", "\x81q"};  // ／ ） ＃ ］ ％ 【 】 〉 ＄ 〈
inline constexpr std::string_view kOpeningMarkItems[] = {"\x81^", "\x81y", "\x81m", "\x81k", "\x81i", "\x81s"};  // ／ 【 ［ 〔 （ 《
inline constexpr std::string_view kClosingMarkItems[] = {"\x81^", "\x81j", "\x81l", "\x81n", "\x81p", "\x81t", "\x81z", "\x81r"};  // ／ ） 〕 ］ ｝ 》 】 〉
inline constexpr std::string_view kExceptStartItems[] = {"\x81i", "\x81k", "\x81m", "\x81o", "\x81q", "\x81s", "\x81y", "\x81\x83"};  // （ 〔 ［ ｛ 〈 《 【 ＜
inline constexpr std::string_view kGrepDelimiterItems[] = {"\x81y", "\x81^", "\x81i", "\x81k", "\x81m", "\x81o", "\x81q", "\x81s", "\x81u", "\x81w", "\x81{", "/", "|", "#", "%", "&", ",", "."};  // 【 ／ （ 〔 ［ ｛ 〈 《 「 『 ＋ / | # % & , .

}  // namespace texts
