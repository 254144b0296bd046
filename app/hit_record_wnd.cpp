/*
 * Builds a frame around one hit's record, all in the constructor. The CP932 text is converted to
 * UTF-8 in three pieces, so that the match's place in the control follows from the lengths of the
 * pieces; the match is then marked, selected and scrolled to.
 */
#include "app/hit_record_wnd.h"

#include <cstdio>

#include <wx/settings.h>
#include <wx/stc/stc.h>

#include "platform/encoding.h"
#include "platform/native_path.h"
#include "platform/wx/font_faces.h"
#include "platform/wx/wx_text.h"
#include "res/string_table.h"

namespace {

constexpr int kPointSize = 10;
constexpr int kMatchIndicator = wxSTC_INDIC_CONTAINER;
constexpr int kMatchAlpha = 90;

wxString TitleOf(const HitRecord& record) {
    wxString title = wxString::FromUTF8(NativePath(record.path));
    if (record.firstLine > 0) {
        char lines[64];
        std::snprintf(lines, sizeof lines, " [Line#%06llu-%06llu]", static_cast<unsigned long long>(record.firstLine),
                      static_cast<unsigned long long>(record.lastLine));
        title += lines;
    }
    return title + " - " + Utf8ToWx(strings::kAppTitle);
}

}  // namespace

CHitRecordWnd::CHitRecordWnd(wxWindow* owner, const HitRecord& record)
    : wxFrame(owner, wxID_ANY, TitleOf(record), wxDefaultPosition, wxSize(640, 360),
              wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT) {
    auto* text = new wxStyledTextCtrl(this, wxID_ANY);
    const wxFont font = JapaneseFont(kFixedGothic, kPointSize);
    text->StyleSetFont(wxSTC_STYLE_DEFAULT, const_cast<wxFont&>(font));
    // Copies the default style to the others, so the font has to be set before it.
    text->StyleClearAll();
    text->SetWrapMode(wxSTC_WRAP_CHAR);
    text->SetMarginWidth(1, 0);
    text->SetUseHorizontalScrollBar(false);
    // The text as UTF-8, and where the match lies in it.
    const std::string before = Cp932ToUtf8(std::string_view(record.text).substr(0, record.hitBegin));
    // hitBegin and hitEnd have to lie on character boundaries, or the pieces would be converted
    // with a character cut in two.
    const std::string match =
        Cp932ToUtf8(std::string_view(record.text).substr(record.hitBegin, record.hitEnd - record.hitBegin));
    const std::string after = Cp932ToUtf8(std::string_view(record.text).substr(record.hitEnd));
    const std::string all = before + match + after;
    text->AppendTextRaw(all.data(), static_cast<int>(all.size()));
    // Comes after the text is in, since a read-only control takes none.
    text->SetReadOnly(true);
    text->EmptyUndoBuffer();

    // Positions count UTF-8 bytes: two kanji before the match are 4 bytes in the record but 6
    // here.
    const int from = static_cast<int>(before.size());
    const int to = from + static_cast<int>(match.size());
    text->IndicatorSetStyle(kMatchIndicator, wxSTC_INDIC_ROUNDBOX);
    text->IndicatorSetForeground(kMatchIndicator, wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    text->IndicatorSetAlpha(kMatchIndicator, kMatchAlpha);
    text->IndicatorSetUnder(kMatchIndicator, true);
    text->SetIndicatorCurrent(kMatchIndicator);
    text->IndicatorFillRange(from, to - from);
    text->SetSelection(from, to);
    text->ScrollRange(to, from);
    text->EnsureCaretVisible();

    // The hook sees a key before the text control does; without Skip the other keys would not
    // reach it.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE) {
            Close();
            return;
        }
        event.Skip();
    });
    text->SetFocus();
}
