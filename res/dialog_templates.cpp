/*
 * Holds the layouts of five dialogs as constant tables and hands them out by reference. Each array
 * of controls is wrapped by a DialogSpec that adds caption, size and font, and the spec's span
 * points into the array rather than copying it. A row gives kind, id, text, x, y, width and
 * height, then the optional tab stop and group start. Ids are unique within a dialog but not
 * across them: 1013 is both the search bar's browse button and the first radio button of the jump
 * dialog.
 */
#include "res/dialog_templates.h"

#include "res/resource_ids.h"

namespace {

constexpr std::string_view kDialogFace = "ＭＳ Ｐゴシック";
constexpr int kDialogPoints = 9;

using enum ControlKind;

constexpr ControlSpec kVersionInfoControls[] = {
    {Icon, -1, "", 11, 17, 20, 20},
    {Label, -1, "zanod Version 1.0", 40, 10, 119, 8},
    {DefaultButton, ids::kOk, "OK", 178, 7, 32, 14, true},
};

// One row, 436 units wide. The directory list ends at 238 + 71 = 309, the browse button covers 311
// to 343 and the directory label starts at 346, so widening one means moving those to its right.
// The file list is given no tab stop, unlike the other controls here that take input.
constexpr ControlSpec kSearchBarControls[] = {
    {RightLabel, -1, "検索語", 2, 2, 34, 12},
    {Edit, ids::kKeyEdit, "", 38, 0, 42, 14, true},
    {Label, -1, "検索ファイル", 86, 2, 42, 12},
    {DropDownCombo, ids::kFileCombo, "", 130, 0, 66, 58, false},
    {Label, -1, "ディレクトリ", 202, 2, 34, 12},
    {Label, ids::kDirectoryLabel, "", 346, 2, 88, 10},
    {DropDownCombo, ids::kDirectoryCombo, "", 238, 0, 71, 114, true},
    // The system's folder chooser, beside the list that steps a level at a time.
    {Button, ids::kBrowseDirectoryButton, "参照...", 311, 0, 32, 14, true},
};

// The check boxes have no text, and place alone ties them to their labels: the box at (16, 24)
// belongs to the label at (30, 24), although the labels stand in the opposite order. The drive
// list reaches 62 + 55 = 117, past the dialog's height of 93, because its height counts the open
// list.
constexpr ControlSpec kSearchDriveControls[] = {
    {DefaultButton, ids::kOk, "OK", 130, 7, 50, 14, true},
    {Button, ids::kCancel, "ｷｬﾝｾﾙ", 130, 24, 50, 14, true},
    {CheckBox, ids::kSubDirCheck, "", 16, 10, 8, 8, true},
    {CheckBox, ids::kCaseCheck, "", 16, 24, 8, 8, true},
    {Label, -1, "大文字/小文字を区別", 30, 24, 70, 12},
    {Label, -1, "サブディレクトリの検索", 30, 10, 72, 10},
    {Label, -1, "検索ドライブ", 18, 48, 66, 12},
    {DropDownCombo, ids::kDriveCombo, "", 18, 62, 71, 55, true},
};

// The order of rows is the tab order and does not follow the places on screen: OK and Cancel come
// first though they stand at the bottom, at y 318. Moving a row therefore changes how the keyboard
// walks the dialog. The left column ends at 10 + 166 = 176 and the right one runs from 182 to 294,
// within the width of 300.
constexpr ControlSpec kSearchEnvControls[] = {
    {DefaultButton, ids::kOk, "OK", 40, 318, 50, 14, true},
    {Button, ids::kCancel, "ｷｬﾝｾﾙ", 98, 318, 50, 14, true},
    {DropDownCombo, ids::kKwicDelimiterBox, "", 96, 24, 60, 70, true},
    {DropDownCombo, ids::kKwicPosStartBox, "", 16, 52, 60, 78, true},
    {DropDownCombo, ids::kItaijiPathBox, "", 16, 220, 152, 56, true},
    {Label, -1, "KWICレコード識別デリミタ", 92, 14, 80, 10},
    {Label, -1, "除外識別終了文字", 94, 156, 70, 10},
    {Label, -1, "パス・ファイル名", 14, 210, 98, 10},
    {Button, ids::kBrowseVariantFileButton, "参照...", 126, 206, 42, 13, true},
    {DropDownCombo, ids::kExceptEndBox, "", 96, 166, 60, 70, true},
    {DropDownCombo, ids::kExceptStartBox, "", 16, 166, 60, 70, true},
    {DropDownCombo, ids::kKwicPosEndBox, "", 96, 52, 60, 70, true},
    {Label, -1, "KWIC所在情報開始文字", 16, 42, 78, 10},
    {Label, -1, "KWIC所在情報終了文字", 94, 42, 78, 11},
    {Label, -1, "除外識別開始文字", 16, 156, 70, 10},
    {CheckBox, ids::kNewlineDelimiterCheck, "", 62, 88, 8, 10, true},
    {DropDownCombo, ids::kGrepDelimiterBox, "", 96, 104, 60, 54, true},
    {Label, -1, "デリミッタをCR（\\n）に設定する", 74, 88, 92, 12},
    {Label, -1, "検索KWIC：", 16, 20, 38, 14},
    {CheckBox, ids::kOwnDelimiterCheck, "", 62, 104, 8, 10, true},
    {Label, -1, "設定", 74, 106, 16, 12},
    {Label, -1, "検索GREP：", 16, 94, 38, 14},
    {GroupBox, -1, "", 10, 76, 166, 62},  // the GREP settings
    {GroupBox, -1, "", 10, 4, 166, 68},   // the KWIC settings
    {GroupBox, -1, "検索対象除外指示", 10, 142, 166, 48},
    {GroupBox, -1, "異体字ベース指示", 10, 196, 166, 48},
    {CheckBox, ids::kIgnoreBlanksCheck, "", 38, 120, 8, 10, true},
    {Label, -1, "空白（スペース）を無視する", 50, 122, 96, 14},
    // The key's kind and the encoding the files are read in, below the settings the dialog had before
    {GroupBox, -1, "検索キー指示", 10, 248, 166, 26},
    {CheckBox, ids::kRegularExpressionCheck, "", 16, 259, 8, 10, true},
    {Label, -1, "検索キーを正規表現とする", 28, 260, 120, 12},
    {GroupBox, -1, "ファイルの文字コード", 10, 278, 166, 34},
    {DropDownCombo, ids::kInputEncodingBox, "", 16, 292, 152, 90, true},
    // The options beyond the first ones, in a column of their own.
    {GroupBox, -1, "オプション", 182, 4, 112, 68},
    {CheckBox, ids::kAozoraNotationCheck, "", 188, 20, 8, 10, true},
    {Label, -1, "青空文庫の注記を読む", 200, 22, 90, 12},
    {CheckBox, ids::kKwicAllFilesCheck, "", 188, 36, 8, 10, true},
    {Label, -1, "KWICで全ファイルを検索", 200, 38, 90, 12},
};

// Only the first radio button starts a group; the second must follow it directly to belong to the
// same choice.
constexpr ControlSpec kJumpControls[] = {
    {DefaultButton, ids::kOk, "OK", 82, 8, 50, 14, true},
    {Button, ids::kCancel, "ｷｬﾝｾﾙ", 82, 28, 50, 14, true},
    {RadioButton, ids::kLineRadio, "行数指定", 16, 12, 48, 10, true, true},
    {RadioButton, ids::kCharacterRadio, "文字数指定", 16, 28, 48, 10, true},
    {Edit, ids::kNumberEdit, "", 16, 48, 46, 14, true},
};

constexpr DialogSpec kVersionInfo{"ﾊﾞｰｼﾞｮﾝ情報(zanod)", 217, 55, kDialogFace, kDialogPoints, kVersionInfoControls};
constexpr DialogSpec kSearchBar{"", 436, 14, kDialogFace, kDialogPoints, kSearchBarControls};
constexpr DialogSpec kSearchDrive{"検索ドライブ設定", 187, 93, kDialogFace, kDialogPoints, kSearchDriveControls};
constexpr DialogSpec kSearchEnv{"検索環境設定", 300, 345, kDialogFace, kDialogPoints, kSearchEnvControls};
constexpr DialogSpec kJump{"ジャンプ先指定", 150, 75, kDialogFace, kDialogPoints, kJumpControls};

}  // namespace

// The specs and the arrays behind them have static storage, so the references stay valid for the
// whole run.
const DialogSpec& VersionInfoDialog() { return kVersionInfo; }
const DialogSpec& SearchBarDialog() { return kSearchBar; }
const DialogSpec& SearchDriveDialog() { return kSearchDrive; }
const DialogSpec& SearchEnvDialog() { return kSearchEnv; }
const DialogSpec& JumpDialog() { return kJump; }
