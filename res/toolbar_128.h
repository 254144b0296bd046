#pragma once

#include <span>

// Toolbar 128: its buttons in order; command 0 is a separator.
enum class ToolImage { None, New, Open, Save, Cut, Copy, Paste, Print, About, Kwic, Find, Grep, Stop };

struct ToolSpec {
    int command;
    ToolImage image;
};

std::span<const ToolSpec> MainToolbar();
