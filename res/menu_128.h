#pragma once

#include <span>
#include <string_view>

// Menu 128, the main window's menu bar, as data. Labels are UTF-8 and keep their mnemonics
// ("&") and the accelerator text after a tab.

struct MenuItemSpec {
    std::string_view label;  // empty for a separator
    int command = 0;
    bool greyed = false;
    bool check = false;  // shows whether its bar is on
    bool radio = false;  // one of a group of choices that follow one another, one of them on
};

struct MenuBarEntrySpec {
    std::string_view label;
    int command = 0;  // the entry's own command when it has no popup
    std::span<const MenuItemSpec> items;  // empty for a command entry
};

std::span<const MenuBarEntrySpec> MainMenu();
