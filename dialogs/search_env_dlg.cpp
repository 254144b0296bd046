#include "dialogs/search_env_dlg.h"

#include <span>
#include <string_view>
#include <vector>

#include "texts/cp932_texts.h"

namespace {

ComboBoxState BoxOf(std::span<const std::string_view> items) {
    return ComboBoxState::Sorted(std::vector<std::string>(items.begin(), items.end()));
}

// The variant file's box offers nothing to pick: its list holds six empty items.
ComboBoxState PathBox() { return ComboBoxState::Sorted(std::vector<std::string>(6)); }

int CheckValue(bool checked) { return checked ? 1 : 0; }

}  // namespace

CSearchEnvDlg::CSearchEnvDlg()
    : DelimiterBox(BoxOf(texts::kKwicDelimiterItems)),
      KwicPosStartBox(BoxOf(texts::kOpeningMarkItems)),
      ItaijiPathBox(PathBox()),
      ExceptEndBox(BoxOf(texts::kClosingMarkItems)),
      ExceptStartBox(BoxOf(texts::kExceptStartItems)),
      KwicPosEndBox(BoxOf(texts::kClosingMarkItems)),
      GrepDelimiterBox(BoxOf(texts::kGrepDelimiterItems)) {}

void CSearchEnvDlg::OnInitDialog() {
    DelimiterBox.ShowValue(Delimiter);
    KwicPosStartBox.ShowValue(KwicPosStart);
    ItaijiPathBox.ShowValue(ItaijiPath);
    ExceptEndBox.ShowValue(ExceptEnd);
    ExceptStartBox.ShowValue(ExceptStart);
    KwicPosEndBox.ShowValue(KwicPosEnd);
    GrepDelimiterBox.ShowValue(GrepDelimiter);
    IgnoreBlanksChecked = IgnoreBlanks == 1;
    ChooseGrepDelimiterMode(false);
}

void CSearchEnvDlg::OnNewlineDelimiterClicked() { ChooseGrepDelimiterMode(false); }

void CSearchEnvDlg::OnUseGrepDelimiterClicked() { ChooseGrepDelimiterMode(true); }

bool CSearchEnvDlg::OnOK() {
    Delimiter = DelimiterBox.text;
    KwicPosStart = KwicPosStartBox.text;
    ItaijiPath = ItaijiPathBox.text;
    ExceptEnd = ExceptEndBox.text;
    ExceptStart = ExceptStartBox.text;
    KwicPosEnd = KwicPosEndBox.text;
    GrepDelimiter = GrepDelimiterBox.text;
    NewlineDelimiter = CheckValue(NewlineDelimiterChecked);
    UseGrepDelimiter = CheckValue(UseGrepDelimiterChecked);
    IgnoreBlanks = CheckValue(IgnoreBlanksChecked);
    return true;
}

void CSearchEnvDlg::ChooseGrepDelimiterMode(bool own) {
    NewlineDelimiterChecked = !own;
    UseGrepDelimiterChecked = own;
    GrepDelimiterBox.enabled = own;
}
