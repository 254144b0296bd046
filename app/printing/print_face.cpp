/*
 * Puts the view into its printing look and back. What the view had is saved at the start and
 * restored at the end, with one flag pairing the two.
 */
#include "app/printing/print_face.h"

#include "app/hit_indicator.h"
#include "platform/wx/font_faces.h"

namespace {

constexpr std::string_view kPrintFace = "MS Pゴシック";

}  // namespace

void CPrintFace::Begin() {
    // A second start would save the print face as the earlier one, and the end could then no
    // longer restore the view.
    if (replaced_) return;
    std::array<wxString, kStyles.size()> printFaces;
    for (std::size_t i = 0; i < kStyles.size(); ++i) {
        savedFaces_[i] = view_.StyleGetFaceName(kStyles[i]);
        printFaces[i] = InstalledFace(kPrintFace);
    }
    SetFaces(printFaces);
    savedHitStyle_ = view_.IndicatorGetStyle(kHitIndicator);
    view_.IndicatorSetStyle(kHitIndicator, wxSTC_INDIC_HIDDEN);
    replaced_ = true;
}

void CPrintFace::End() {
    // The destructor comes here too, so an end already made must do nothing.
    if (!replaced_) return;
    SetFaces(savedFaces_);
    view_.IndicatorSetStyle(kHitIndicator, savedHitStyle_);
    replaced_ = false;
}

void CPrintFace::SetFaces(const std::array<wxString, kStyles.size()>& faces) {
    const int anchor = view_.GetAnchor();
    const int caret = view_.GetCurrentPos();
    for (std::size_t i = 0; i < kStyles.size(); ++i) view_.StyleSetFaceName(kStyles[i], faces[i]);
    view_.SetAnchor(anchor);
    view_.SetCurrentPos(caret);
}
