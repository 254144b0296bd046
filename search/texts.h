#pragma once

#include <string_view>

// The engines' own texts, as the CP932 bytes they are shown and written as: their messages
// and the pieces of their result lines. The source stays ASCII so that no compiler's
// execution character set can change a byte. The texts of the windows, commands and dialogs
// are in res/.

namespace texts {

// Engine messages and captions
inline constexpr std::string_view kCaptionError = "Error";  // Error
inline constexpr std::string_view kCaptionKwic = "KWIC\x8c\x9f\x8d\xf5";  // KWIC検索
inline constexpr std::string_view kCaptionGrep = "\x8c\x9f\x8d\xf5Grep";  // 検索Grep
inline constexpr std::string_view kCaptionKeyInput = "\x8c\x9f\x8d\xf5\x83L\x81[\x93\xfc\x97\xcd\x83~\x83X";  // 検索キー入力ミス
inline constexpr std::string_view kMsgVariantFileMissing = "\x88\xd9\x91\xcc\x8e\x9a\x83t\x83@\x83" "C\x83\x8b\x82\xaa\x8c\xa9\x82\xc2\x82\xa9\x82\xe8\x82\xdc\x82\xb9\x82\xf1";  // 異体字ファイルが見つかりません
inline constexpr std::string_view kMsgSearchFileError = "\x8c\x9f\x8d\xf5\x83t\x83@\x83" "C\x83\x8b\x82\xcc\x8c\xeb\x82\xe8";  // 検索ファイルの誤り
inline constexpr std::string_view kMsgRecordBufferFull = "\x83\x8c\x83R\x81[\x83h\x81" "E\x83o\x83" "b\x83t\x83@\x82\xaa\x82\xa0\x82\xd3\x82\xea\x82\xdc\x82\xb5\x82\xbd";  // レコード・バッファがあふれました
inline constexpr std::string_view kMsgLocationBufferFull = "\x8f\x8a\x8d\xdd\x8f\xee\x95\xf1\x81" "E\x83o\x83" "b\x83t\x83@\x82\xaa\x82\xa0\x82\xd3\x82\xea\x82\xdc\x82\xb5\x82\xbd";  // 所在情報・バッファがあふれました
inline constexpr std::string_view kMsgFileChanged = "\x8c\x9f\x8d\xf5\x92\x86\x82\xc9\x83t\x83@\x83" "C\x83\x8b\x82\xaa\x95\xcf\x8dX\x82\xb3\x82\xea\x82\xdc\x82\xb5\x82\xbd\x81" "F";  // 検索中にファイルが変更されました：
inline constexpr std::string_view kMsgTooManyKeyForms = "\x88\xd9\x91\xcc\x8e\x9a\x82\xcc\x91g\x82\xdd\x8d\x87\x82\xed\x82\xb9\x82\xaa" "1024\x92\xca\x82\xe8\x82\xf0\x92\xb4\x82\xa6\x82\xe9\x82\xbd\x82\xdf\x81" "A\x88\xc8\x8d~\x82\xcc\x88\xd9\x91\xcc\x8e\x9a\x82\xcd\x93W\x8aJ\x82\xb5\x82\xdc\x82\xb9\x82\xf1";  // 異体字の組み合わせが1024通りを超えるため、以降の異体字は展開しません
inline constexpr std::string_view kMsgResultBufferFull = "\x8c\x9f\x8d\xf5\x8c\x8b\x89\xca\x82\xaa\x8c\x8b\x89\xca\x83o\x83" "b\x83t\x83@\x82\xc9\x8e\xfb\x82\xdc\x82\xe7\x82\xc8\x82\xa2\x82\xbd\x82\xdf\x81" "A\x8c\x9f\x8d\xf5\x82\xf0\x92\x86\x8e~\x82\xb5\x82\xdc\x82\xb5\x82\xbd";  // 検索結果が結果バッファに収まらないため、検索を中止しました
inline constexpr std::string_view kMsgUnconvertibleFileName = "Shift-JIS\x82\xc5\x95\x5c\x82\xb9\x82\xc8\x82\xa2\x95\xb6\x8e\x9a\x82\xf0\x8a\xdc\x82\xde\x82\xbd\x82\xdf\x81" "A\x8e\x9f\x82\xcc\x83t\x83\x40\x83" "C\x83\x8b\x82\xf0\x8c\x9f\x8d\xf5\x82\xb5\x82\xdc\x82\xb9\x82\xf1\x81" "F";  // Shift-JISで表せない文字を含むため、次のファイルを検索しません：

// Pieces of result lines
inline constexpr std::string_view kKeyHeader = "\x8c\x9f\x8d\xf5\x83L\x81[\x81" "F";  // 検索キー：
inline constexpr std::string_view kResultHeader = "\x8c\x9f\x8d\xf5\x8c\x8b\x89\xca\x81" "F\x0d\x0a";  // 検索結果：\r\n
inline constexpr std::string_view kOpenBracket = "\x81m";  // ［
inline constexpr std::string_view kCloseBracket = "\x81n";  // ］
inline constexpr std::string_view kIdeographicSpace = "\x81@";  // 　
inline constexpr std::string_view kGrepFileOpen = "[File# ";
inline constexpr std::string_view kGrepFileClose = "]";
inline constexpr std::string_view kGrepLineOpen = "[Line#";
inline constexpr std::string_view kGrepLineClose = "] ";

}  // namespace texts
