#pragma once

#include <span>
#include <string_view>

// The dialogs' layouts in dialog units, as their templates give them. Texts are UTF-8.

enum class ControlKind { Label, RightLabel, Edit, DropDownCombo, Icon, DefaultButton };

struct ControlSpec {
    ControlKind kind;
    int id;  // -1 for a control without an id
    std::string_view text;
    int x, y, width, height;
    bool tabStop = false;
};

struct DialogSpec {
    std::string_view caption;
    int width, height;
    std::string_view faceName;
    int pointSize;
    std::span<const ControlSpec> controls;  // in creation (tab) order
};

const DialogSpec& SearchBarDialog();    // 134
const DialogSpec& VersionInfoDialog();  // 100
