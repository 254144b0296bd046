#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A drop-down combo box of a dialog: an edit field the user may type into and a sorted list
// to pick from. Only the edit field's text counts when the dialog ends.
struct ComboBoxState {
    std::vector<std::string> items;  // in list order
    std::string text;                // the edit field
    std::optional<std::size_t> selected;
    bool enabled = true;

    // A box whose list holds items, sorted as the list sorts them.
    static ComboBoxState Sorted(std::vector<std::string> items);

    // Shows a value: the first item that begins with it (letters regardless of case) is
    // selected and becomes the text; otherwise the value goes into the edit field unchanged.
    // An empty value leaves the box empty.
    void ShowValue(std::string_view value);
    // The user picks an item of the list.
    void Pick(std::size_t item);
    // The user types into the edit field.
    void Type(std::string_view typed);
};
