#include "res/dialog_templates.h"

#include "res/resource_ids.h"

namespace {

constexpr std::string_view kDialogFace = "ＭＳ Ｐゴシック";

constexpr ControlSpec kSearchBarControls[] = {
    {ControlKind::RightLabel, -1, "検索語", 2, 2, 34, 12},
    {ControlKind::Edit, ids::kKeyEdit, "", 38, 0, 42, 14, true},
    {ControlKind::Label, -1, "検索ファイル", 86, 2, 42, 12},
    {ControlKind::DropDownCombo, ids::kFileCombo, "", 130, 0, 66, 58, false},
    {ControlKind::Label, -1, "ディレクトリ", 202, 2, 34, 12},
    {ControlKind::Label, ids::kDirectoryLabel, "", 310, 2, 88, 10},
    {ControlKind::DropDownCombo, ids::kDirectoryCombo, "", 238, 0, 71, 114, true},
};

constexpr ControlSpec kVersionInfoControls[] = {
    {ControlKind::Icon, -1, "", 11, 17, 0, 0},
    {ControlKind::Label, -1, "zanod Version 1.0", 40, 10, 119, 8},
    {ControlKind::DefaultButton, 1, "OK", 178, 7, 32, 14, true},
};

constexpr DialogSpec kSearchBar{"", 418, 14, kDialogFace, 9, kSearchBarControls};
constexpr DialogSpec kVersionInfo{"ﾊﾞｰｼﾞｮﾝ情報(zanod)", 217, 55, kDialogFace, 9, kVersionInfoControls};

}  // namespace

const DialogSpec& SearchBarDialog() { return kSearchBar; }
const DialogSpec& VersionInfoDialog() { return kVersionInfo; }
