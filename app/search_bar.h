#pragma once

#include <functional>

#include <wx/button.h>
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
        // A directory named whole (CP932): a path typed into the directory list's box and
        // Enter, or a folder chosen through 参照...
        std::function<void(const std::string&)> directoryNamed;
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
    void OnDirectoryTyped();
    // Down or Up in the closed directory list: the entry below or above the one shown chosen.
    void StepFromShownEntry(int rows);
    void ChooseDirectory();
    void ChangeKey(const wxString& text);
    // Down in the empty key box: a list of every key kept, newest first, to choose from.
    void ListAllKeys();

    Handlers handlers_;
    wxTextCtrl* key_ = nullptr;
    GtkListStore* keyCompletions_ = nullptr;  // the keys the box completes to (GTK)
    std::vector<std::string> keys_;            // the keys kept, newest first (CP932)
    wxComboBox* file_ = nullptr;
    wxStaticText* directory_ = nullptr;
    wxComboBox* directories_ = nullptr;
    wxButton* browse_ = nullptr;
    // The box took the focus from a mouse button still down: the list opens once it is up.
    bool openOnRelease_ = false;
};
