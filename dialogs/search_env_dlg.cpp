/*
 * Carries the search settings into the dialog's controls and back by way of one table,
 * kEditedSettings, which pairs each setting with its control. OnInitDialog walks the table with
 * Show and OnOK walks it with Take; the control's type picks the overload. ChooseGrepDelimiterMode
 * keeps the two delimiter checks and the enabled state of the own delimiter's box in step, and
 * Take relies on that state.
 */
#include "dialogs/search_env_dlg.h"

#include <span>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "search/text_encoding.h"
#include "texts/cp932_texts.h"

namespace {

ComboBoxState BoxOf(std::span<const std::string_view> items) {
    return ComboBoxState::Sorted(std::vector<std::string>(items.begin(), items.end()));
}

// The variant file's box offers the shipped tables; where none is known, its list holds six
// empty items.
ComboBoxState PathBox(std::vector<std::string> shipped) {
    if (shipped.empty()) shipped.resize(6);
    return ComboBoxState::Sorted(std::move(shipped));
}

// The list stands in sorted order, not in that of kInputEncodings, so a position in it says
// nothing about the encoding; OnOK goes by the name.
ComboBoxState EncodingBox() {
    std::vector<std::string> names;
    for (const InputEncoding encoding : kInputEncodings) names.emplace_back(InputEncodingName(encoding));
    return ComboBoxState::Sorted(std::move(names));
}

// A setting the dialog edits, with its control; shownAtOpening is false for a setting the
// dialog opens without (the GREP records end at line ends at every opening).
template <class Value, class Control>
struct EditedSetting {
    // Pointers to members name no object, so one constant table serves every dialog; a new setting
    // needs a row there and no change in OnInitDialog or OnOK.
    Value SearchSettings::*setting;
    Control CSearchEnvDlg::*control;
    bool shownAtOpening;
};

// Every setting the dialog edits, in both ways.
constexpr std::tuple kEditedSettings{
    EditedSetting<std::string, ComboBoxState>{&SearchSettings::Delimiter, &CSearchEnvDlg::DelimiterBox, true},
    EditedSetting<std::string, ComboBoxState>{&SearchSettings::KwicPosStart, &CSearchEnvDlg::KwicPosStartBox, true},
    EditedSetting<std::string, ComboBoxState>{&SearchSettings::ItaijiPath, &CSearchEnvDlg::ItaijiPathBox, true},
    EditedSetting<std::string, ComboBoxState>{&SearchSettings::ExceptEnd, &CSearchEnvDlg::ExceptEndBox, true},
    EditedSetting<std::string, ComboBoxState>{&SearchSettings::ExceptStart, &CSearchEnvDlg::ExceptStartBox, true},
    EditedSetting<std::string, ComboBoxState>{&SearchSettings::KwicPosEnd, &CSearchEnvDlg::KwicPosEndBox, true},
    EditedSetting<std::string, ComboBoxState>{&SearchSettings::GrepDelimiter, &CSearchEnvDlg::GrepDelimiterBox, false},
    EditedSetting<int, bool>{&SearchSettings::UseGrepDelimiter, &CSearchEnvDlg::UseGrepDelimiterChecked, false},
    EditedSetting<int, bool>{&SearchSettings::IgnoreBlanks, &CSearchEnvDlg::IgnoreBlanksChecked, true},
    EditedSetting<int, bool>{&SearchSettings::RegularExpression, &CSearchEnvDlg::RegularExpressionChecked, true},
    EditedSetting<std::string, ComboBoxState>{&SearchSettings::InputEncoding, &CSearchEnvDlg::InputEncodingBox, true},
    EditedSetting<int, bool>{&SearchSettings::AozoraNotation, &CSearchEnvDlg::AozoraNotationChecked, true},
    EditedSetting<int, bool>{&SearchSettings::KwicAllFiles, &CSearchEnvDlg::KwicAllFilesChecked, true},
};

// ShowValue may complete the value to the first list item that begins with it, so the box's text
// can differ from the setting.
void Show(const std::string& value, ComboBoxState& box) { box.ShowValue(value); }
// Only 1 shows as checked; a 2 would show unchecked and be stored as 0 on OK.
void Show(int value, bool& checked) { checked = value == 1; }

// A disabled box leaves its setting as it was.
void Take(const ComboBoxState& box, std::string& value) {
    // With line ends chosen, the own delimiter's box is disabled, so GrepDelimiter keeps its
    // earlier text while UseGrepDelimiter becomes 0.
    if (box.enabled) value = box.text;
}
void Take(bool checked, int& value) { value = checked ? 1 : 0; }

}  // namespace

CSearchEnvDlg::CSearchEnvDlg(std::vector<std::string> shippedVariantTables)
    : DelimiterBox(BoxOf(texts::kKwicDelimiterItems)),
      KwicPosStartBox(BoxOf(texts::kOpeningMarkItems)),
      ItaijiPathBox(PathBox(std::move(shippedVariantTables))),
      ExceptEndBox(BoxOf(texts::kClosingMarkItems)),
      ExceptStartBox(BoxOf(texts::kExceptStartItems)),
      KwicPosEndBox(BoxOf(texts::kClosingMarkItems)),
      GrepDelimiterBox(BoxOf(texts::kGrepDelimiterItems)),
      InputEncodingBox(EncodingBox()) {}

void CSearchEnvDlg::OnInitDialog() {
    std::apply([this](const auto&... edited) {
        ((edited.shownAtOpening ? Show(Settings.*edited.setting, this->*edited.control) : void()), ...);
    }, kEditedSettings);
    // Sets the checks the table leaves out at opening, so a UseGrepDelimiter of 1 in Settings is
    // not shown.
    ChooseGrepDelimiterMode(false);
}

// The path goes in as typed text, so it need not be in the list; Settings changes only in OnOK.
void CSearchEnvDlg::OnVariantFileChosen(const std::string& path) { ItaijiPathBox.Type(path); }

void CSearchEnvDlg::OnNewlineDelimiterClicked() { ChooseGrepDelimiterMode(false); }

void CSearchEnvDlg::OnUseGrepDelimiterClicked() { ChooseGrepDelimiterMode(true); }

bool CSearchEnvDlg::OnOK() {
    // Kept because Take overwrites the setting with whatever the box holds. An unknown name brings
    // this value back; a known one is stored in the spelling of InputEncodingName.
    const std::string encoding = Settings.InputEncoding;
    std::apply([this](const auto&... edited) { (Take(this->*edited.control, Settings.*edited.setting), ...); },
               kEditedSettings);
    const std::optional<InputEncoding> chosen = ParseInputEncoding(Settings.InputEncoding);
    Settings.InputEncoding = chosen ? std::string(InputEncodingName(*chosen)) : encoding;
    return true;
}

void CSearchEnvDlg::ChooseGrepDelimiterMode(bool own) {
    NewlineDelimiterChecked = !own;
    UseGrepDelimiterChecked = own;
    GrepDelimiterBox.enabled = own;
}
