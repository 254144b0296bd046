#include "app/search_bar.h"

#include <algorithm>

#include <wx/dirdlg.h>
#include <wx/menu.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "app/directory_list_drop_down.h"
#include "app/dialogs/template_controls.h"
#include "platform/encoding.h"
#include "platform/wx/wx_services.h"
#include "platform/wx/wx_text.h"
#include "platform/wx/wx_message_box.h"
#include "res/resource_ids.h"
#include "res/string_table.h"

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
    browse_ = TemplateControl<wxButton>(this, ids::kBrowseDirectoryButton);
    // The directory's label is the bar's last control: it takes all the width the window
    // gives the bar, so that a long path is cut only where the window ends (its tooltip holds
    // it whole).
    const int labelWidth = directory_->GetSize().x;
    // Cut in the middle, a path still shows where it starts and the directory it ends in.
    directory_->SetWindowStyleFlag((directory_->GetWindowStyleFlag() & ~wxST_ELLIPSIZE_END) | wxST_ELLIPSIZE_MIDDLE);
#ifdef __WXGTK__
    gtk_label_set_ellipsize(GTK_LABEL(directory_->GetHandle()), PANGO_ELLIPSIZE_MIDDLE);
#endif
    Bind(wxEVT_SIZE, [this, labelWidth](wxSizeEvent& event) {
        event.Skip();
        const int room = GetClientSize().x - directory_->GetPosition().x;
        directory_->SetSize(std::max(labelWidth, room), directory_->GetSize().y);
    });
    browse_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseDirectory(); });
    directories_->SetWindowStyleFlag(directories_->GetWindowStyleFlag() | wxTE_PROCESS_ENTER);
    directories_->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { OnDirectoryTyped(); });
    // The box's keys reach it only while its list is closed (the open list takes them).
    directories_->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        const int code = event.GetKeyCode();
        if ((code == WXK_DOWN || code == WXK_UP) && event.GetModifiers() == wxMOD_NONE) {
            StepFromShownEntry(code == WXK_DOWN ? 1 : -1);
            return;
        }
        event.Skip();
    });

    key_->SetWindowStyleFlag(key_->GetWindowStyleFlag() | wxTE_PROCESS_ENTER);
    key_->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_DOWN && event.GetModifiers() == wxMOD_NONE && key_->IsEmpty()) {
            ListAllKeys();
            return;
        }
        event.Skip();
    });
    key_->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { handlers_.keyEntered(); });

    DropDownAsList(*directories_);
    // Entered once the list has closed, so that the step's message box does not stand over it.
    directories_->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { CallAfter([this] { handlers_.directorySelected(); }); });
    directories_->Bind(wxEVT_SET_FOCUS, &CSearchBar::OnDirectoryFocus, this);
    // A list opened before the release of the button that gave the box the focus would take
    // that release, outside the list, for a click that closes it.
    directories_->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        event.Skip();
        if (!directories_->HasFocus()) openOnRelease_ = true;
    });
    directories_->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
        event.Skip();
        if (!openOnRelease_) return;
        openOnRelease_ = false;
        CallAfter([this] { handlers_.directoryListFocused(); });
    });
    directories_->Bind(wxEVT_COMBOBOX_DROPDOWN, [this](wxCommandEvent& event) {
        event.Skip();
        HighlightFirstRow(*directories_);
    });
}

void CSearchBar::OnDirectoryFocus(wxFocusEvent& event) {
    event.Skip();
    // The focus that comes back to the box, from its own list or from a window that stood over
    // the main one (a step's message box), is no new visit: the list opens when the user comes
    // to the box from another control, never by itself.
    const wxWindow* from = event.GetWindow();
    if (from == nullptr || from == directories_ || openOnRelease_) return;
    // Opened once the focus change is over; opening inside it would lose the list again.
    CallAfter([this] { handlers_.directoryListFocused(); });
}

void CSearchBar::StepFromShownEntry(int rows) {
    // The toolkit's own step would go from the row chosen, and none is: the first row, "[..]",
    // whichever way. The step goes from the entry the box shows, as a choice of the next one.
    const int shown = directories_->FindString(directories_->GetValue(), true);
    const int next = shown + rows;
    if (shown == wxNOT_FOUND || next < 0 || next >= static_cast<int>(directories_->GetCount())) return;
    directories_->SetSelection(next);
    CallAfter([this] { handlers_.directorySelected(); });
}

void CSearchBar::OnDirectoryTyped() {
    const wxString text = directories_->GetValue();
    // An entry of the list is a step, taken by choosing it; anything else is a path.
    if (text.empty() || directories_->FindString(text, true) != wxNOT_FOUND) return;
    handlers_.directoryNamed(WxToCp932WithGeta(text));
}

void CSearchBar::ChooseDirectory() {
    const wxString shown = Cp932ToWx(DirectoryLabel());
    wxDirDialog dialog(this, Utf8ToWx(strings::kChooseDirectoryCaption), shown, wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) return;
    const wxString path = dialog.GetPath();
    const std::optional<std::string> cp932 = WxToCp932(path);
    if (!cp932) {
        ShowProgramMessage(this, std::string(wxString::Format(Utf8ToWx(strings::kDirectoryNameNotCp932), path).utf8_str()),
                           "");
        return;
    }
    handlers_.directoryNamed(*cp932);
}

std::optional<std::string> CSearchBar::KeyText(OutsideCharacters outside) const {
    if (outside == OutsideCharacters::GivenCodes) return WxToCp932GivingOutsideCodes(key_->GetValue());
    return WxToCp932(key_->GetValue());
}

void CSearchBar::SetKeyText(std::string_view text) { ChangeKey(Cp932ToWx(text)); }

void CSearchBar::ChangeKey(const wxString& text) {
#ifdef __WXGTK__
    // The program's own change of the key offers no completion: that is for what the user types.
    GtkEntryCompletion* completion = gtk_entry_get_completion(GTK_ENTRY(key_->GetHandle()));
    if (completion != nullptr) gtk_entry_completion_set_popup_completion(completion, FALSE);
    key_->ChangeValue(text);
    if (completion != nullptr) gtk_entry_completion_set_popup_completion(completion, TRUE);
#else
    key_->ChangeValue(text);
#endif
}


void CSearchBar::ListAllKeys() {
    if (keys_.empty()) return;
    // A menu of the keys under the box, taken by the keyboard as by the mouse; the completion
    // offers only the keys that begin with what is typed.
    wxMenu menu;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        wxString label = Cp932ToWx(keys_[i]);
        label.Replace("&", "&&");
        menu.Append(wxID_HIGHEST + 1 + static_cast<int>(i), label);
    }
    const int chosen = key_->GetPopupMenuSelectionFromUser(menu, wxPoint(0, key_->GetSize().y)) - wxID_HIGHEST - 1;
    if (chosen < 0 || chosen >= static_cast<int>(keys_.size())) return;
    ChangeKey(Cp932ToWx(keys_[static_cast<std::size_t>(chosen)]));
    key_->SetInsertionPointEnd();
}

void CSearchBar::PasteKey() {
    // The box is one line: it keeps what comes before the first line break.
    const wxString text = ClipboardText().value_or(wxString());
    ChangeKey(text.substr(0, text.find_first_of("\r\n")));
}

void CSearchBar::SetKeyHistory(const std::vector<std::string>& keys) {
    keys_ = keys;
#ifdef __WXGTK__
    // GTK's own completion over a list the bar fills anew: filling it opens no list, which
    // opens only as the user types.
    if (keyCompletions_ == nullptr) {
        keyCompletions_ = gtk_list_store_new(1, G_TYPE_STRING);
        GtkEntryCompletion* completion = gtk_entry_completion_new();
        gtk_entry_completion_set_model(completion, GTK_TREE_MODEL(keyCompletions_));
        gtk_entry_completion_set_text_column(completion, 0);
        // What all the keys that begin with the typed text share is put in at once, selected.
        gtk_entry_completion_set_inline_completion(completion, TRUE);
        gtk_entry_set_completion(GTK_ENTRY(key_->GetHandle()), completion);
        // The box's completion holds both from now on.
        g_object_unref(completion);
        g_object_unref(keyCompletions_);
    }
    // GTK looks for matches 300 ms after the last key typed, unless the box itself takes the
    // Enter that ran the search; the toolkit takes it first, so that look would still come and
    // open the list of the keys just searched over the result, taking the keyboard. Setting the
    // completion again drops a look still to come and a list open.
    GtkEntry* entry = GTK_ENTRY(key_->GetHandle());
    GtkEntryCompletion* completion = GTK_ENTRY_COMPLETION(g_object_ref(gtk_entry_get_completion(entry)));
    gtk_entry_set_completion(entry, nullptr);
    gtk_entry_set_completion(entry, completion);
    g_object_unref(completion);
    gtk_list_store_clear(keyCompletions_);
    for (const std::string& key : keys) {
        const std::string utf8 = Cp932ToUtf8(key);
        gtk_list_store_insert_with_values(keyCompletions_, nullptr, -1, 0, utf8.c_str(), -1);
    }
#else
    key_->AutoComplete(ToChoices(keys));
#endif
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

void CSearchBar::EnableDirectoryList(bool enable) {
    directories_->Enable(enable);
    browse_->Enable(enable);
}
