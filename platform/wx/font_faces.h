#pragma once

#include <string_view>

#include <wx/font.h>
#include <wx/string.h>

// The Windows faces the program names are seldom installed elsewhere, and fontconfig does not
// alias them: with GTK each is mapped to an installed Japanese Gothic of the same kind; on
// Windows they are the system's own.
inline constexpr std::string_view kProportionalGothic = "ＭＳ Ｐゴシック";
inline constexpr std::string_view kFixedGothic = "ＭＳ ゴシック";

// The installed face for a face name (UTF-8); a face that needs no mapping comes back as it is.
wxString InstalledFace(std::string_view face);
wxFont JapaneseFont(std::string_view face, int pointSize);
