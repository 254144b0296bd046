#include "app/search_bar.h"

#include "platform/wx/font_faces.h"
#include "platform/wx/wx_text.h"
#include "res/dialog_templates.h"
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
    const DialogSpec& dialog = SearchBarDialog();
    SetFont(JapaneseFont(dialog.faceName, dialog.pointSize));
    int barHeight = 0;
    for (const ControlSpec& spec : dialog.controls) {
        const wxPoint position = ConvertDialogToPixels(wxPoint(spec.x, spec.y));
        const wxSize size = ConvertDialogToPixels(wxSize(spec.width, spec.height));
        const wxWindowID id = spec.id < 0 ? wxID_ANY : spec.id;
        wxWindow* control = nullptr;
        switch (spec.kind) {
            case ControlKind::Label:
            case ControlKind::RightLabel: {
                const long align = spec.kind == ControlKind::RightLabel ? wxALIGN_RIGHT : wxALIGN_LEFT;
                auto* label = new wxStaticText(this, id, Utf8ToWx(spec.text), position, size,
                                               align | wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
                if (spec.id == ids::kDirectoryLabel) directory_ = label;
                control = label;
                break;
            }
            case ControlKind::Edit:
                key_ = new wxTextCtrl(this, id, "", position, wxSize(size.x, -1));
                control = key_;
                break;
            case ControlKind::DropDownCombo: {
                // The template's height is the dropped-down list's; the box has the usual height.
                auto* combo = new wxComboBox(this, id, "", position, wxSize(size.x, -1));
                if (spec.id == ids::kFileCombo) file_ = combo;
                if (spec.id == ids::kDirectoryCombo) directories_ = combo;
                control = combo;
                break;
            }
            case ControlKind::Icon:
            case ControlKind::DefaultButton:
                break;
        }
        if (control != nullptr) barHeight = std::max(barHeight, control->GetRect().GetBottom() + 1);
    }
    const wxSize barSize = ConvertDialogToPixels(wxSize(dialog.width, dialog.height));
    SetMinSize(wxSize(barSize.x, std::max(barSize.y, barHeight)));

    directories_->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { handlers_.directorySelected(); });
    directories_->Bind(wxEVT_SET_FOCUS, &CSearchBar::OnDirectoryFocus, this);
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

std::string CSearchBar::KeyText() const { return WxToCp932WithGeta(key_->GetValue()); }

void CSearchBar::SetKeyText(std::string_view text) { key_->ChangeValue(Cp932ToWx(text)); }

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
    if (!entries.empty()) directories_->SetSelection(0);  // raises no selection event
}

std::string CSearchBar::SelectedDirectoryEntry() const {
    const int selection = directories_->GetSelection();
    if (selection == wxNOT_FOUND) return {};
    return WxToCp932WithGeta(directories_->GetString(static_cast<unsigned>(selection)));
}

void CSearchBar::OpenDirectoryList() { directories_->Popup(); }
