#include "app/dialogs/search_env_dlg_window.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>

#include "dialogs/search_env_dlg.h"
#include "platform/wx/wx_text.h"

namespace {

constexpr int kDelimiterBox = 1006;
constexpr int kKwicPosStartBox = 1007;
constexpr int kItaijiPathBox = 1008;
constexpr int kExceptEndBox = 1009;
constexpr int kExceptStartBox = 1010;
constexpr int kKwicPosEndBox = 1011;
constexpr int kNewlineDelimiterCheck = 1019;
constexpr int kGrepDelimiterBox = 1020;
constexpr int kUseGrepDelimiterCheck = 1021;
constexpr int kIgnoreBlanksCheck = 1022;

void ShowState(wxComboBox* combo, const ComboBoxState& state) {
    combo->Clear();
    for (const std::string& item : state.items) combo->Append(Cp932ToWx(item));
    if (state.selected) combo->SetSelection(static_cast<int>(*state.selected));
    combo->ChangeValue(Cp932ToWx(state.text));
    combo->Enable(state.enabled);
}

void TakeState(const wxComboBox* combo, ComboBoxState& state) {
    const wxString text = combo->GetValue();
    const int selected = combo->GetSelection();
    if (selected != wxNOT_FOUND && combo->GetString(selected) == text) {
        state.Pick(static_cast<std::size_t>(selected));
    } else {
        state.Type(WxToCp932WithGeta(text));
    }
}

}  // namespace

CSearchEnvDlgWindow::CSearchEnvDlgWindow(wxWindow* parent, CSearchEnvDlg& dialog)
    : CTemplateDialog(parent, "検索環境設定", 187, 283), dialog_(dialog) {
    AddGroupBox("", {10, 76, 166, 62});
    AddGroupBox("", {10, 4, 166, 68});
    AddGroupBox("検索対象除外指示", {10, 142, 166, 48});
    AddGroupBox("異体字ベース指示", {10, 196, 166, 48});

    AddButton(wxID_OK, "OK", {40, 256, 50, 14});
    AddButton(wxID_CANCEL, "ｷｬﾝｾﾙ", {98, 256, 50, 14});
    AddStateComboBox(kDelimiterBox, {96, 24, 60, 70}, dialog_.DelimiterBox);
    AddStateComboBox(kKwicPosStartBox, {16, 52, 60, 78}, dialog_.KwicPosStartBox);
    AddStateComboBox(kItaijiPathBox, {16, 220, 152, 56}, dialog_.ItaijiPathBox);
    AddLabel("KWICレコード識別デリミタ", {92, 14, 80, 10});
    AddLabel("除外識別終了文字", {94, 156, 70, 10});
    AddLabel("パス・ファイル名", {14, 210, 98, 10});
    AddStateComboBox(kExceptEndBox, {96, 166, 60, 70}, dialog_.ExceptEndBox);
    AddStateComboBox(kExceptStartBox, {16, 166, 60, 70}, dialog_.ExceptStartBox);
    AddStateComboBox(kKwicPosEndBox, {96, 52, 60, 70}, dialog_.KwicPosEndBox);
    AddLabel("KWIC所在情報開始文字", {16, 42, 78, 10});
    AddLabel("KWIC所在情報終了文字", {94, 42, 78, 11});
    AddLabel("除外識別開始文字", {16, 156, 70, 10});
    newlineDelimiter_ = AddCheckBox(kNewlineDelimiterCheck, {62, 88, 8, 10});
    grepDelimiter_ = AddStateComboBox(kGrepDelimiterBox, {96, 104, 60, 54}, dialog_.GrepDelimiterBox);
    AddLabel("デリミッタをCR（\\n）に設定する", {74, 88, 92, 12});
    AddLabel("検索KWIC：", {16, 20, 38, 14});
    useGrepDelimiter_ = AddCheckBox(kUseGrepDelimiterCheck, {62, 104, 8, 10});
    AddLabel("設定", {74, 106, 16, 12});
    AddLabel("検索GREP：", {16, 94, 38, 14});
    ignoreBlanks_ = AddCheckBox(kIgnoreBlanksCheck, {38, 120, 8, 10});
    AddLabel("空白（スペース）を無視する", {50, 122, 96, 14});

    Bind(wxEVT_INIT_DIALOG, &CSearchEnvDlgWindow::OnInit, this);
    Bind(wxEVT_BUTTON, &CSearchEnvDlgWindow::OnOK, this, wxID_OK);
    newlineDelimiter_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        dialog_.OnNewlineDelimiterClicked();
        ShowGrepDelimiterMode();
    });
    useGrepDelimiter_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        dialog_.OnUseGrepDelimiterClicked();
        ShowGrepDelimiterMode();
    });
}

wxComboBox* CSearchEnvDlgWindow::AddStateComboBox(int id, Box box, ComboBoxState& state) {
    wxComboBox* combo = AddComboBox(id, box);
    boxes_.emplace_back(combo, &state);
    return combo;
}

void CSearchEnvDlgWindow::OnInit(wxInitDialogEvent&) {
    dialog_.OnInitDialog();
    for (const auto& [combo, state] : boxes_) ShowState(combo, *state);
    ignoreBlanks_->SetValue(dialog_.IgnoreBlanksChecked);
    ShowGrepDelimiterMode();
}

void CSearchEnvDlgWindow::OnOK(wxCommandEvent&) {
    for (const auto& [combo, state] : boxes_) TakeState(combo, *state);
    dialog_.IgnoreBlanksChecked = ignoreBlanks_->GetValue();
    if (dialog_.OnOK()) EndModal(wxID_OK);
}

void CSearchEnvDlgWindow::ShowGrepDelimiterMode() {
    newlineDelimiter_->SetValue(dialog_.NewlineDelimiterChecked);
    useGrepDelimiter_->SetValue(dialog_.UseGrepDelimiterChecked);
    grepDelimiter_->Enable(dialog_.GrepDelimiterBox.enabled);
}
