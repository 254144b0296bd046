/*
 * Makes fonts from Windows face names, which InstalledFace maps first.
 */
#include "platform/wx/font_faces.h"

wxFont JapaneseFont(std::string_view face, int pointSize) {
    return wxFont(wxFontInfo(pointSize).FaceName(InstalledFace(face)));
}
