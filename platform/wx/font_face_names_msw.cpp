#include "platform/wx/font_faces.h"

#include "platform/wx/wx_text.h"

// Windows has the faces the resources name ("ＭＳ Ｐゴシック") itself.
wxString InstalledFace(std::string_view face) {
    return Utf8ToWx(face);
}
