#pragma once

#include <array>

#include <wx/stc/stc.h>

// The face of a print job: from its start to its end the view's text is in "MS Pゴシック"
// (the installed face it maps to); at the end the earlier face comes back, and the caret and
// the selection are where they were. The hits of a result are not marked meanwhile: the
// printed text is plain. One object serves every printout of a job (a preview
// has two); the job ends when the object goes.
class CPrintFace {
public:
    explicit CPrintFace(wxStyledTextCtrl& view) : view_(view) {}
    ~CPrintFace() { End(); }
    CPrintFace(const CPrintFace&) = delete;
    CPrintFace& operator=(const CPrintFace&) = delete;

    // The job starts; again while it runs changes nothing.
    void Begin();
    void End();

private:
    // The default style and the style the text is shown in.
    static constexpr std::array<int, 2> kStyles = {wxSTC_STYLE_DEFAULT, 0};

    void SetFaces(const std::array<wxString, kStyles.size()>& faces);

    wxStyledTextCtrl& view_;
    std::array<wxString, kStyles.size()> savedFaces_;
    int savedHitStyle_ = wxSTC_INDIC_HIDDEN;
    bool replaced_ = false;
};
