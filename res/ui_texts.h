#pragma once

#include <string_view>

// The texts of the frame's commands and of the dialogs, as the CP932 bytes they are shown as
// (the windows' own UTF-8 texts are in res/string_table.h; the engines' texts beside the
// engines, in search/texts.h). The source stays ASCII so that no compiler's execution
// character set can change a byte.

namespace texts {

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

// The lists of the search environment dialog's combo boxes, in template order
inline constexpr std::string_view kKwicDelimiterItems[] = {"\x81^", "\x81j", "\x81\x94", "\x81n", "\x81\x93", "\x81y", "\x81z", "\x81r", "\x81\x90", "\x81q"};  // ／ ） ＃ ］ ％ 【 】 〉 ＄ 〈
inline constexpr std::string_view kOpeningMarkItems[] = {"\x81^", "\x81y", "\x81m", "\x81k", "\x81i", "\x81s"};  // ／ 【 ［ 〔 （ 《
inline constexpr std::string_view kClosingMarkItems[] = {"\x81^", "\x81j", "\x81l", "\x81n", "\x81p", "\x81t", "\x81z", "\x81r"};  // ／ ） 〕 ］ ｝ 》 】 〉
inline constexpr std::string_view kExceptStartItems[] = {"\x81i", "\x81k", "\x81m", "\x81o", "\x81q", "\x81s", "\x81y", "\x81\x83"};  // （ 〔 ［ ｛ 〈 《 【 ＜
inline constexpr std::string_view kGrepDelimiterItems[] = {"\x81y", "\x81^", "\x81i", "\x81k", "\x81m", "\x81o", "\x81q", "\x81s", "\x81u", "\x81w", "\x81{", "/", "|", "#", "%", "&", ",", "."};  // 【 ／ （ 〔 ［ ｛ 〈 《 「 『 ＋ / | # % & , .

}  // namespace texts
