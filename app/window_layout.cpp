/*
 * Carries the window's frame, toolbar pane and zoom between a WindowLayout and one profile
 * section; loading and saving must spell each key alike, or a saved value is not found again.
 */
#include "app/window_layout.h"

#include <string_view>

#include "frame/profile.h"
#include "frame/user_profile.h"

namespace {

constexpr std::string_view kSection = "Window";

}  // namespace

WindowLayout LoadWindowLayout(const ProfileFile& profile) {
    WindowLayout layout;
    const auto left = profile.GetInt(kSection, "Left");
    const auto top = profile.GetInt(kSection, "Top");
    const auto width = profile.GetInt(kSection, "Width");
    const auto height = profile.GetInt(kSection, "Height");
    // A missing width or height compares below 0 and so fails the test, while left and top need
    // only be present: 0 or -8 is kept.
    if (left && top && width > 0 && height > 0) {
        layout.frame = WindowLayout::Frame{*left, *top, *width, *height,
                                           profile.GetInt(kSection, "Maximized").value_or(0) != 0};
    }
    layout.toolbarPane = profile.GetString(kSection, "Toolbar").value_or("");
    layout.viewZoom = profile.GetInt(kSection, "ViewZoom").value_or(0);
    return layout;
}

void SaveWindowLayout(const WindowLayout& layout, UserProfile& profile) {
    // Without a frame its five keys are not touched; toolbar and zoom are set regardless.
    if (layout.frame) {
        profile.SetInt(kSection, "Left", layout.frame->left);
        profile.SetInt(kSection, "Top", layout.frame->top);
        profile.SetInt(kSection, "Width", layout.frame->width);
        profile.SetInt(kSection, "Height", layout.frame->height);
        profile.SetInt(kSection, "Maximized", layout.frame->maximized ? 1 : 0);
    }
    profile.SetString(kSection, "Toolbar", layout.toolbarPane);
    profile.SetInt(kSection, "ViewZoom", layout.viewZoom);
}
