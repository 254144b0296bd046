#include "app/printing/print_face.h"

#include "platform/wx/font_faces.h"

namespace {

constexpr std::string_view kPrintFace = "MS Pゴシック";

}  // namespace

void CPrintFace::Begin() {
    if (replaced_) return;
    std::array<wxString, kStyles.size()> printFaces;
    for (std::size_t i = 0; i < kStyles.size(); ++i) {
        savedFaces_[i] = view_.StyleGetFaceName(kStyles[i]);
        printFaces[i] = InstalledFace(kPrintFace);
    }
    SetFaces(printFaces);
    replaced_ = true;
}

void CPrintFace::End() {
    if (!replaced_) return;
    SetFaces(savedFaces_);
    replaced_ = false;
}

void CPrintFace::SetFaces(const std::array<wxString, kStyles.size()>& faces) {
    const int anchor = view_.GetAnchor();
    const int caret = view_.GetCurrentPos();
    for (std::size_t i = 0; i < kStyles.size(); ++i) view_.StyleSetFaceName(kStyles[i], faces[i]);
    view_.SetAnchor(anchor);
    view_.SetCurrentPos(caret);
}
