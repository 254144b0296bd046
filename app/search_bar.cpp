#include "app/search_bar.h"

#include "app/directory_list_drop_down.h"
#include "app/dialogs/template_controls.h"
#include "platform/wx/wx_services.h"
#include "platform/wx/wx_text.h"
#include "res/resource_ids.h"

namespace {

wxArrayString ToChoices(const std::vector<std::string>& entries) {
    wxArrayString choices;
    for (const std::string& entry : entries) choices.Add(Cp932ToWx(entry));
    return choices;
}

}  // namespace

CSearchBar::CSearchBar(wxWindow* parent, Handlers handlers)
    : wxPanel(parent, ids::kSearchBar), handlers_(std::move(handlers)) {
    SetMinSize(CreateTemplateControls(this, SearchBarDialog()));
    key_ = TemplateControl<wxTextCtrl>(this, ids::kKeyEdit);
    file_ = TemplateControl<wxComboBox>(this, ids::kFileCombo);
    directory_ = TemplateControl<wxStaticText>(this, ids::kDirectoryLabel);
    directories_ = TemplateControl<wxComboBox>(this, ids::kDirectoryCombo);

    DropDownAsList(*directories_);
    // Entered once the list has closed, so that the step's message box does not stand over it.
    directories_->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { CallAfter([this] { handlers_.directorySelected(); }); });
    directories_->Bind(wxEVT_SET_FOCUS, &CSearchBar::OnDirectoryFocus, this);
    directories_->Bind(wxEVT_COMBOBOX_DROPDOWN, [this](wxCommandEvent& event) {
        event.Skip();
        HighlightFirstRow(*directories_);
    });
    directories_->Bind(wxEVT_COMBOBOX_CLOSEUP, [this](wxCommandEvent& event) {
        closingList_ = true;
        CallAfter([this] { closingList_ = false; });
        event.Skip();
    });
}

void CSearchBar::OnDirectoryFocus(wxFocusEvent& event) {
    event.Skip();
    if (closingList_) return;
    // Opened once the focus change is over; opening inside it would lose the list again.
    CallAfter([this] { handlers_.directoryListFocused(); });
}

std::optional<std::string> CSearchBar::KeyText() const { return WxToCp932(key_->GetValue()); }

void CSearchBar::SetKeyText(std::string_view text) { key_->ChangeValue(Cp932ToWx(text)); }

void CSearchBar::PasteKey() {
    // The box is one line: it keeps what comes before the first line break.
    const wxString text = ClipboardText().value_or(wxString());
    key_->ChangeValue(text.substr(0, text.find_first_of("\r\n")));
}

std::string CSearchBar::FileText() const { return WxToCp932WithGeta(file_->GetValue()); }

void CSearchBar::SetFileEntries(const std::vector<std::string>& entries, std::optional<std::size_t> selected) {
    file_->Set(ToChoices(entries));
    if (selected && *selected < entries.size()) {
        file_->SetSelection(static_cast<int>(*selected));
    } else {
        file_->ChangeValue("");
    }
}

std::string CSearchBar::DirectoryLabel() const { return WxToCp932WithGeta(directory_->GetLabelText()); }

void CSearchBar::SetDirectoryLabel(std::string_view text) {
    directory_->SetLabelText(Cp932ToWx(text));
    directory_->SetToolTip(Cp932ToWx(text));
}

void CSearchBar::SetDirectoryEntries(const std::vector<std::string>& entries) {
    directories_->Set(ToChoices(entries));
    // The first entry is shown as the box's text, while the list itself keeps no chosen row:
    // the toolkit reports a choice only when it differs from the row chosen before, and every
    // choice, the first entry's included, must enter its directory.
    directories_->ChangeValue(entries.empty() ? wxString() : Cp932ToWx(entries.front()));
}

std::string CSearchBar::SelectedDirectoryEntry() const {
    const int selection = directories_->GetSelection();
    if (selection == wxNOT_FOUND) return {};
    return WxToCp932WithGeta(directories_->GetString(static_cast<unsigned>(selection)));
}

void CSearchBar::OpenDirectoryList() { directories_->Popup(); }

void CSearchBar::EnableDirectoryList(bool enable) { directories_->Enable(enable); }
