#pragma once

#include <optional>
#include <string>

class ProfileFile;
class UserProfile;

// Where the main window stood and where its toolbar was, kept in the profile's section
// "Window" (beside the settings, whose section it leaves alone) and restored at the next start.
struct WindowLayout {
    struct Frame {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        bool maximized = false;
        bool operator==(const Frame&) const = default;
    };
    // Missing when the profile has none, or no size above zero: the window opens where the
    // toolkit puts it.
    std::optional<Frame> frame;
    // The docking layout's own description of the toolbar's pane (side, row, floating place);
    // empty for the toolbar docked at the top.
    std::string toolbarPane;
    // The view's zoom: points added to its face's size (Ctrl + the wheel, Ctrl+plus, minus, 0).
    int viewZoom = 0;
};

WindowLayout LoadWindowLayout(const ProfileFile& profile);
// Sets the layout for the profile's save.
void SaveWindowLayout(const WindowLayout& layout, UserProfile& profile);
