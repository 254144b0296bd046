/*
 * Keeps text and selection in step: a picked item supplies the text, typed text drops the
 * selection.
 */
#include "dialogs/combo_box_state.h"

#include <utility>

#include "dialogs/list_order.h"

ComboBoxState ComboBoxState::Sorted(std::vector<std::string> items) {
    SortLikeList(items);
    ComboBoxState box;
    box.items = std::move(items);
    return box;
}

void ComboBoxState::ShowValue(std::string_view value) {
    if (!value.empty()) {
        for (std::size_t item = 0; item < items.size(); ++item) {
            // The first match in list order wins and replaces the value: with "ab" and "abc"
            // listed, "A" shows "ab".
            if (StartsWithIgnoringCase(items[item], value)) {
                Pick(item);
                return;
            }
        }
    }
    Type(value);
}

void ComboBoxState::Pick(std::size_t item) {
    selected = item;
    text = items.at(item);
}

void ComboBoxState::Type(std::string_view typed) {
    selected.reset();
    text = typed;
}
