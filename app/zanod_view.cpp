#include "app/zanod_view.h"

#include <algorithm>
#include <chrono>

#include <wx/settings.h>

#include "app/hit_indicator.h"
#include "app/view_scroll_bar.h"
#include "platform/encoding.h"
#include "platform/wx/font_faces.h"
#include "platform/wx/wx_text.h"

namespace {

constexpr int kViewPointSize = 10;
// The hint's own style, beyond the control's predefined ones.
constexpr int kHintStyle = 40;
constexpr int kWrapMode = wxSTC_WRAP_CHAR;
// Cells left over at the right edge, for whatever a face may draw wider than its cells.
constexpr int kSpareCells = 2;

}  // namespace

CZanodView::CZanodView(wxWindow* parent)
    : wxStyledTextCtrl(parent, wxID_ANY),
      refresh_(*this, [] { return std::chrono::steady_clock::now(); }) {
    const wxFont font = JapaneseFont(kFixedGothic, kViewPointSize);
    StyleSetFont(wxSTC_STYLE_DEFAULT, const_cast<wxFont&>(font));
    StyleClearAll();
    SetEOLMode(wxSTC_EOL_CRLF);
    SetMarginWidth(1, 0);
    SetUseHorizontalScrollBar(false);
    KeepVerticalScrollBarShown(*this);
    // The lines on screen keep their layout while a growing result is painted again and again.
    SetLayoutCache(wxSTC_CACHE_PAGE);
    UpdateWrapMode();
    // A marker pen's amber under the text, which stays black and readable.
    IndicatorSetStyle(kHitIndicator, wxSTC_INDIC_STRAIGHTBOX);
    IndicatorSetForeground(kHitIndicator, wxColour(255, 184, 0));
    IndicatorSetAlpha(kHitIndicator, 110);
    IndicatorSetOutlineAlpha(kHitIndicator, 170);
    IndicatorSetUnder(kHitIndicator, true);
    // The selection (a line found, a hit chosen) in white on blue, which no amber mark is, and
    // the same whether the view has the keyboard or another window has it (the find dialog).
    SetSelForeground(true, *wxWHITE);
    SetSelBackground(true, wxColour(0x1F, 0x5F, 0xC0));
    StyleSetForeground(kHintStyle, wxColour(0x40, 0x40, 0x40));
    StyleSetBackground(kHintStyle, wxColour(0xF4, 0xF1, 0xE4));
    Bind(wxEVT_STC_MODIFIED, &CZanodView::OnModified, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        UpdateWrapMode();
        event.Skip();
    });
    Bind(wxEVT_STC_DOUBLECLICK, [this](wxStyledTextEvent& event) {
        event.Skip();
        if (lineChosen_) lineChosen_(LineFromPosition(event.GetPosition() >= 0 ? event.GetPosition() : GetCurrentPos()));
    });
    // The control zooms by Ctrl and the wheel itself; the cells are as wide as the face now is.
    Bind(wxEVT_STC_ZOOM, [this](wxStyledTextEvent& event) {
        cellWidth_ = 1;
        UpdateWrapMode();
        event.Skip();
    });
    Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        if (event.GetModifiers() == wxMOD_CONTROL || event.GetModifiers() == (wxMOD_CONTROL | wxMOD_SHIFT)) {
            switch (event.GetKeyCode()) {
                case '+':
                case ';':  // the key of "+" on a Japanese keyboard
                case '=':  // and on others
                case WXK_NUMPAD_ADD: ZoomIn(); return;
                case '-':
                case WXK_NUMPAD_SUBTRACT: ZoomOut(); return;
                case '0':
                case WXK_NUMPAD0: SetZoom(0); return;
                default: break;
            }
        }
        const bool enter = event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER;
        if (enter && event.GetModifiers() == wxMOD_NONE && lineChosen_ && lineChosen_(LineFromPosition(GetCurrentPos()))) {
            return;
        }
        event.Skip();
    });
}

void CZanodView::SetDocumentText(std::string_view cp932) {
    marksPlaced_ = false;
    WriteUtf8(Cp932ToUtf8(cp932), true);
    // Not the result's text: the next result replaces it whole.
    changedSinceWritten_ = true;
    holdsResult_ = false;
    EmptyUndoBuffer();
    SetSavePoint();
    GotoPos(0);
}

std::string CZanodView::DocumentUtf8() const {
    FinishResult();
    auto& self = Self();
    const int length = self.GetLength();
    if (length == 0) return {};
    const wxCharBuffer bytes = self.GetTextRangeRaw(0, length);
    return std::string(bytes.data(), static_cast<std::size_t>(length));
}

void CZanodView::ShowResultText(std::string_view text) {
    if (text.empty() && newResult_) newResult_();
    refresh_.Show(text);
}

void CZanodView::FinishResult() const {
    if (refresh_.Pending()) Self().refresh_.Finish();
}

void CZanodView::ReplaceText(std::string_view text) {
    writtenInSight_ = true;
    WriteUtf8(Cp932ToUtf8(text), true);
    changedSinceWritten_ = false;
    holdsResult_ = true;
}

void CZanodView::AppendText(std::string_view text) {
    const int lastLineShown = DocLineFromVisible(GetFirstVisibleLine() + LinesOnScreen());
    writtenInSight_ = LineFromPosition(GetLength()) <= lastLineShown;
    WriteUtf8(Cp932ToUtf8(text), false);
    changedSinceWritten_ = false;
    holdsResult_ = true;
}

void CZanodView::ShowHint(const wxString& hint) {
    // An annotation of the first line: drawn below it, never in the text, saved or printed.
    AnnotationSetText(0, hint);
    AnnotationSetStyle(0, kHintStyle);
    AnnotationSetVisible(wxSTC_ANNOTATION_BOXED);
    hintShown_ = true;
}

void CZanodView::ClearHint() {
    if (!hintShown_) return;
    hintShown_ = false;
    AnnotationClearAll();
}

void CZanodView::WriteUtf8(const std::string& utf8, bool replace) {
    ClearHint();
    // A search's writes are not the user's edits: no undo, and the document stays unmodified,
    // as it was after the last write.
    const bool wasModified = GetModify();
    const bool readOnly = GetReadOnly();
    writing_ = true;
    if (replace) cells_.Clear();
    cells_.Add(utf8);
    UpdateWrapMode();
    // Nobody needs to hear of these changes, and each would hand the toolkit a copy of the text.
    const int eventMask = GetModEventMask();
    SetModEventMask(0);
    SetReadOnly(false);
    SetUndoCollection(false);
    if (replace) {
        ClearAll();
        highlighter_.Clear();
    }
    const int start = GetLength();
    appendingOutOfSight_ = !replace && !writtenInSight_;
    AppendTextRaw(utf8.data(), static_cast<int>(utf8.size()));
    MarkHits(utf8, start);
    appendingOutOfSight_ = false;
    SetUndoCollection(true);
    SetModEventMask(eventMask);
    EmptyUndoBuffer();
    if (!wasModified) SetSavePoint();
    SetReadOnly(readOnly);
    writing_ = false;
}

void CZanodView::Repaint() {
    // Lines written below the window change nothing in it but the scroll bar: painting it all
    // again, after every write, would cost a long result as much as searching it. The scroll
    // bar follows when the window is next idle.
    if (!writtenInSight_) return;
    if (GetParent()) GetParent()->Update();
    Update();
}

void CZanodView::ScheduleFinish() {
    // Runs from the event loop, after the handler now at work has returned.
    CallAfter([this] { refresh_.Finish(); });
}

void CZanodView::OnModified(wxStyledTextEvent& event) {
    const int type = event.GetModificationType();
    if (!writing_ && (type & (wxSTC_MOD_INSERTTEXT | wxSTC_MOD_DELETETEXT))) {
        // Not while the control tells of the change.
        if (hintShown_) CallAfter([this] { ClearHint(); });
        changedSinceWritten_ = true;
        TakeEditedLines(event.GetPosition(), type & wxSTC_MOD_INSERTTEXT ? event.GetLength() : 0);
        // Every edit since the last write undone: the view holds the result as written again.
        // The control knows what is left to undo once the step is over.
        if (type & wxSTC_PERFORMED_UNDO) {
            CallAfter([this] {
                if (holdsResult_ && !CanUndo()) changedSinceWritten_ = false;
            });
        }
    }
    event.Skip();
}

void CZanodView::TakeEditedLines(int position, int length) {
    // Neither the marks nor the wrap mode change while the control tells of a change.
    CallAfter([this, position, length] {
        const int last = LineFromPosition(std::min(position + length, GetLength()));
        const int first = LineFromPosition(std::min(position, GetLength()));
        const int start = PositionFromLine(first);
        const int end = last + 1 < GetLineCount() ? PositionFromLine(last + 1) : GetLength();
        const wxCharBuffer text = GetTextRangeRaw(start, end);
        const std::string_view lines(text.data(), static_cast<std::size_t>(end - start));
        cells_.AddLine(lines);
        // The marks of a hit's place move with the text as the control keeps them.
        if (!marksPlaced_) {
            SetIndicatorCurrent(kHitIndicator);
            IndicatorClearRange(start, end - start);
        }
        MarkHits(lines, start);
        UpdateWrapMode();
    });
}

void CZanodView::MarkHits(std::string_view utf8, int offset) {
    if (marksPlaced_) return;
    hits_.clear();
    highlighter_.Scan(utf8, static_cast<std::size_t>(offset), hits_);
    FillHitSpans();
}

void CZanodView::FillHitSpans() {
    SetIndicatorCurrent(kHitIndicator);
    sizeWhileMarking_ = GetClientSize();
    for (const HitHighlighter::Span& hit : hits_) {
        IndicatorFillRange(static_cast<int>(hit.begin), static_cast<int>(hit.end - hit.begin));
    }
    sizeWhileMarking_.reset();
}

void CZanodView::MarkPlacedHits(std::span<const HitHighlighter::PlacedHit> hits) {
    FinishResult();
    SetIndicatorCurrent(kHitIndicator);
    IndicatorClearRange(0, GetLength());
    hits_.clear();
    wxCharBuffer text;
    HitHighlighter::PlacedSpans(hits, 0, static_cast<std::size_t>(GetLineCount()),
                                [&](std::size_t line) -> std::optional<HitHighlighter::Line> {
                                    if (line >= static_cast<std::size_t>(GetLineCount())) return std::nullopt;
                                    const int start = PositionFromLine(static_cast<int>(line));
                                    const int end = GetLineEndPosition(static_cast<int>(line));
                                    text = GetTextRangeRaw(start, end);
                                    return HitHighlighter::Line{
                                        std::string_view(text.data(), static_cast<std::size_t>(end - start)),
                                        static_cast<std::size_t>(start)};
                                },
                                hits_);
    FillHitSpans();
}

void CZanodView::Refresh(bool eraseBackground, const wxRect* rect) {
    if (!appendingOutOfSight_) wxStyledTextCtrl::Refresh(eraseBackground, rect);
}

void CZanodView::DoGetClientSize(int* width, int* height) const {
    if (!sizeWhileMarking_) {
        wxStyledTextCtrl::DoGetClientSize(width, height);
        return;
    }
    if (width) *width = sizeWhileMarking_->GetWidth();
    if (height) *height = sizeWhileMarking_->GetHeight();
}

int CZanodView::TextAreaWidth() {
    int margins = GetMarginLeft() + GetMarginRight();
    for (int margin = 0; margin < wxSTC_MAX_MARGIN; ++margin) margins += GetMarginWidth(margin);
    // A client width of 900 pixels with margins of 2, a scroll bar of 15 and cells of 8 leaves 900
    // - 2 - 15 - 16 = 867.
    return GetClientSize().GetWidth() - margins - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) -
           kSpareCells * cellWidth_;
}

void CZanodView::UpdateWrapMode() {
    // 1 means not measured yet. The font must be set by the first call, as the width found then is
    // kept.
    if (cellWidth_ <= 1) {
        // The widest half-width letter, or half the widest full-width character.
        for (const char* half : {"W", "M", "@", "%", "_"}) {
            cellWidth_ = std::max(cellWidth_, TextWidth(wxSTC_STYLE_DEFAULT, half));
        }
        for (const char* full : {"\u56fd", "\uff37", "\u3000", "\u3013"}) {
            // Halved rounding up: a character 17 pixels wide gives cells of 9, so a line's width
            // is not underrated.
            cellWidth_ = std::max(cellWidth_, (TextWidth(wxSTC_STYLE_DEFAULT, wxString::FromUTF8(full)) + 1) / 2);
        }
    }
    // With cells of 8 and 867 pixels, 108 cells take 864 and fit, while 109 take 872 and turn
    // wrapping on. The product is formed in long long so that a huge line cannot overflow it.
    const bool wide = static_cast<long long>(cells_.Widest()) * cellWidth_ > TextAreaWidth();
    const int mode = wide ? kWrapMode : wxSTC_WRAP_NONE;
    if (GetWrapMode() != mode) SetWrapMode(mode);
}

long CZanodView::ToCharacter(int bytePosition) const {
    return Self().CountCharacters(0, bytePosition);
}

int CZanodView::ToByte(long character) const {
    // Answered here, so that a 0 from PositionRelative below can only mean past the end.
    if (character <= 0) return 0;
    const int byte = Self().PositionRelative(0, static_cast<int>(character));
    // Past the end Scintilla answers 0.
    return byte == 0 ? Self().GetLength() : byte;
}

ResultTextView::TextRange CZanodView::Selection() const {
    FinishResult();
    return {ToCharacter(Self().GetSelectionStart()), ToCharacter(Self().GetSelectionEnd())};
}

void CZanodView::Select(TextRange range) {
    FinishResult();
    SetSelection(ToByte(range.start), ToByte(range.end));
    EnsureCaretVisible();
}

long CZanodView::TextLength() const {
    FinishResult();
    return ToCharacter(Self().GetLength());
}

std::optional<ResultTextView::TextRange> CZanodView::FindInRange(std::string_view text, long from,
                                                                 long to, FindOptions options) const {
    FinishResult();
    if (text.empty()) return std::nullopt;
    auto& self = Self();
    const int start = ToByte(from);
    const int end = ToByte(to);
    // ToByte has brought both ends into the text, so a range wholly past its end is empty here and
    // finds nothing.
    if (start >= end) return std::nullopt;
    // A target that runs from its end back to its start is searched backward.
    self.SetTargetStart(options.backward ? end : start);
    self.SetTargetEnd(options.backward ? start : end);
    self.SetSearchFlags((options.matchCase ? wxSTC_FIND_MATCHCASE : 0) |
                        (options.wholeWord ? wxSTC_FIND_WHOLEWORD : 0));
    const int found = self.SearchInTarget(Cp932ToWx(text));
    if (found < 0) return std::nullopt;
    // A successful search moves the target onto the match, so its end is the match's end in either
    // direction.
    return TextRange{ToCharacter(found), ToCharacter(self.GetTargetEnd())};
}

long CZanodView::CaretLine() const {
    FinishResult();
    auto& self = Self();
    const int position = self.GetSelectionStart();
    const int docLine = self.LineFromPosition(position);
    const int firstSubline = self.VisibleFromDocLine(docLine);
    const int lineHeight = std::max(1, self.TextHeight(docLine));
    const int offset =
        self.PointFromPosition(position).y - self.PointFromPosition(self.PositionFromLine(docLine)).y;
    return firstSubline + offset / lineHeight;
}

long CZanodView::LineStart(long line) const {
    FinishResult();
    auto& self = Self();
    // Lines outside the text give -1; otherwise this undoes CaretLine, finding the document line
    // and then the row within it.
    if (line < 0 || line >= LineCount()) return -1;
    const int docLine = self.DocLineFromVisible(static_cast<int>(line));
    const int subline = static_cast<int>(line) - self.VisibleFromDocLine(docLine);
    int position = self.PositionFromLine(docLine);
    if (subline > 0) {
        // The first position whose display row is that subline.
        const int lineEnd = self.GetLineEndPosition(docLine);
        const int rowHeight = std::max(1, self.TextHeight(docLine));
        const int top = self.PointFromPosition(position).y;
        // Steps by whole characters until the row is reached. Heights are taken relative to the
        // line's first row, so scrolling does not matter. For row 2 at 20 pixels a row, it stops
        // at the first position 40 pixels down.
        while (position < lineEnd && (self.PointFromPosition(position).y - top) / rowHeight < subline) {
            position = self.PositionAfter(position);
        }
    }
    return ToCharacter(position);
}

long CZanodView::LineCount() const {
    FinishResult();
    auto& self = Self();
    const int lastDocLine = self.GetLineCount() - 1;
    return self.VisibleFromDocLine(lastDocLine) + std::max(1, self.WrapCount(lastDocLine));
}

void CZanodView::PlaceCaret(long position) {
    FinishResult();
    // A negative position stands for the end of the text.
    const int byte = position < 0 ? GetLength() : ToByte(position);
    GotoPos(std::min(byte, GetLength()));
}

bool CZanodView::EditedSinceResult() const {
    // Writing the pending result clears the flag, so it has to happen before the flag is read.
    FinishResult();
    return changedSinceWritten_;
}
