/*
 * Swaps four Windows face names for IPA Gothic faces by exact comparison of their UTF-8 bytes, so
 * a name in any other spelling passes through unchanged.
 */
#include "platform/wx/font_faces.h"

#include <utility>

#include "platform/wx/wx_text.h"

namespace {

constexpr std::pair<std::string_view, std::string_view> kFaceMap[] = {
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"MS Pゴシック", "IPAPGothic"},
    {"ＭＳ ゴシック", "IPAGothic"},
    {"MS ゴシック", "IPAGothic"},
};

}  // namespace

wxString InstalledFace(std::string_view face) {
    for (const auto& [windowsFace, installed] : kFaceMap) {
        if (face == windowsFace) return Utf8ToWx(installed);
    }
    return Utf8ToWx(face);
}
