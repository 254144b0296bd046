#pragma once

#include <span>
#include <string_view>

// The dialogs' templates: their controls' kinds, ids, texts and places in dialog units, as the
// templates give them. Texts are UTF-8.

enum class ControlKind {
    Label,
    RightLabel,  // a label whose text stands at its right edge
    Edit,
    DropDownCombo,  // its height is that of its open list
    Icon,           // the application's icon
    Button,
    DefaultButton,
    CheckBox,  // too small for its own text: the label beside it says what it is
    RadioButton,
    GroupBox,
};

struct ControlSpec {
    ControlKind kind;
    int id;  // -1 for a control without an id; 1 and 2 are OK and Cancel
    std::string_view text;
    int x, y, width, height;
    bool tabStop = false;
    bool groupStart = false;  // the first of a group of radio buttons
};

struct DialogSpec {
    std::string_view caption;
    int width, height;
    std::string_view faceName;
    int pointSize;
    std::span<const ControlSpec> controls;  // in creation (tab) order
};

const DialogSpec& VersionInfoDialog();  // 100
const DialogSpec& SearchBarDialog();    // 134
const DialogSpec& SearchDriveDialog();  // 136
const DialogSpec& SearchEnvDialog();    // 138
const DialogSpec& JumpDialog();         // 146
