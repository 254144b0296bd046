#pragma once

#include <functional>

#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/search_bar_controls.h"

typedef struct _GtkListStore GtkListStore;

// The search bar, dialog 134: a strip of controls laid out from the template's dialog units.
class CSearchBar final : public wxPanel, public SearchBarControls {
public:
    struct Handlers {
        std::function<void()> directorySelected;
        std::function<void()> directoryListFocused;
        std::function<void()> keyEntered;  // Enter in the key box
    };

    CSearchBar(wxWindow* parent, Handlers handlers);

    std::optional<std::string> KeyText(OutsideCharacters outside) const override;
    void SetKeyText(std::string_view text) override;
    void PasteKey() override;
    void SetKeyHistory(const std::vector<std::string>& keys) override;
    std::string FileText() const override;
    void SetFileEntries(const std::vector<std::string>& entries, std::optional<std::size_t> selected) override;
    std::string DirectoryLabel() const override;
    void SetDirectoryLabel(std::string_view text) override;
    void SetDirectoryEntries(const std::vector<std::string>& entries) override;
    std::string SelectedDirectoryEntry() const override;
    void OpenDirectoryList() override;
    // Off while a search runs: a step to another directory would change its settings.
    void EnableDirectoryList(bool enable);

private:
    void OnDirectoryFocus(wxFocusEvent& event);
    void ChangeKey(const wxString& text);

    Handlers handlers_;
    wxTextCtrl* key_ = nullptr;
    GtkListStore* keyCompletions_ = nullptr;  // the keys the box completes to (GTK)
    wxComboBox* file_ = nullptr;
    wxStaticText* directory_ = nullptr;
    wxComboBox* directories_ = nullptr;
    // The list takes the focus back when it closes; that return is no new visit.
    bool closingList_ = false;
    // The box took the focus from a mouse button still down: the list opens once it is up.
    bool openOnRelease_ = false;
};
