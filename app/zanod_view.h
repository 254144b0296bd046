#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <wx/stc/stc.h>

#include "app/hit_highlighter.h"
#include "app/line_cells.h"
#include "app/result_refresh.h"
#include "platform/result_text_view.h"

// The view: the whole client area of the main window is one styled-text control that shows the
// document's text. It wraps long lines, so lines are counted as they are shown. Positions are
// characters. Text comes and goes as CP932.
//
// Wrapping makes the control lay out every line of the text, which costs a result many times
// what the search does; so wrapping is on only while some line may be too wide for the window
// (LineCells), and a text of short lines is shown exactly as wrapped, without it.
//
// The hits of a result are marked with an indicator (HitHighlighter finds them in each text
// written and in each line the user changes); the text itself carries no mark. The hits of a
// regular-expression result are marked where the result's hits say they stand (MarkPlacedHits).
class CZanodView final : public wxStyledTextCtrl, public ResultTextView, private ResultRefresh::Target {
public:
    explicit CZanodView(wxWindow* parent);

    // The document's side: the text as CP932, and whether the user changed it since it was
    // set or saved.
    void SetDocumentText(std::string_view cp932);
    // The text as UTF-8 bytes exactly as the control holds them (no zero byte is lost).
    std::string DocumentUtf8() const;
    bool IsDocumentModified() const { return GetModify(); }
    void MarkDocumentSaved() { SetSavePoint(); }

    // ResultView: the growing result. Written into the control at most once per interval and
    // once more when the command has returned. The empty text, which starts every result, tells
    // the handler first.
    void ShowResultText(std::string_view text) override;
    void SetNewResultHandler(std::function<void()> handler) { newResult_ = std::move(handler); }
    // A double-click or Enter on a line (0 the first) asks handler, which answers true when it
    // showed something for that line; Enter then puts no line break.
    void SetLineChosenHandler(std::function<bool(long line)> handler) { lineChosen_ = std::move(handler); }
    // Writes a result still pending; everything that reads the text calls it first.
    void FinishResult() const;
    // A text shown in the empty view, which is no part of its text: gone with the first text
    // written or typed.
    void ShowHint(const wxString& hint);
    // Whether the results to come are marked by their hits' places (MarkPlacedHits), not by their
    // header's forms: a regular expression's, whose pattern is no text of its hits. A document's
    // text put in is marked by its forms again.
    void SetMarksPlaced(bool placed) { marksPlaced_ = placed; }
    // The result as written marked by its hits' places: the marks found so far go, and the new
    // ones move with the text as the user edits it.
    void MarkPlacedHits(std::span<const HitHighlighter::PlacedHit> hits);
    // While a search runs the user reads the growing result but cannot edit it.
    void SetSearching(bool searching) { SetReadOnly(searching); }

    // ResultTextView
    TextRange Selection() const override;
    void Select(TextRange range) override;
    long TextLength() const override;
    std::optional<TextRange> FindInRange(std::string_view text, long from, long to,
                                         FindOptions options) const override;
    long CaretLine() const override;
    long LineStart(long line) const override;
    long LineCount() const override;
    void PlaceCaret(long position) override;
    bool EditedSinceResult() const override;

    // Lines appended below the window change nothing in it but the scroll bar, which draws
    // itself; the control would still have all of the window painted again (some 10 ms for a
    // screenful of Japanese text): while the view appends them, the control's asking is not heard.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;

protected:
    // The control asks the toolkit for its size for each indicator range it fills, and once the
    // scroll bar came or went, the toolkit works the size out anew each time until the window
    // is next laid out: 10,000 hits then cost more than all the rest of a write. While the hits
    // are marked the size cannot change, and is asked once.
    void DoGetClientSize(int* width, int* height) const override;

private:
    // ResultRefresh::Target
    void ReplaceText(std::string_view text) override;
    void AppendText(std::string_view text) override;
    bool ChangedSinceWritten() const override { return changedSinceWritten_; }
    void Repaint() override;
    void ScheduleFinish() override;

    // The control's getters are not const; reading through them changes nothing.
    CZanodView& Self() const { return const_cast<CZanodView&>(*this); }
    void WriteUtf8(const std::string& utf8, bool replace);
    long ToCharacter(int bytePosition) const;
    int ToByte(long character) const;
    void OnModified(wxStyledTextEvent& event);
    // The lines the user changed at position: they may now be wider, and their hits are
    // found anew.
    void TakeEditedLines(int position, int length);
    void MarkHits(std::string_view utf8, int offset);
    // Marks the spans in hits_.
    void FillHitSpans();
    void ClearHint();
    // Wrapping on or off for the widest line and the window's width.
    void UpdateWrapMode();
    int TextAreaWidth();

    ResultRefresh refresh_;
    bool writing_ = false;
    bool changedSinceWritten_ = false;
    bool holdsResult_ = true;  // the text is a result's as written, not a document's
    bool hintShown_ = false;
    bool writtenInSight_ = true;  // the last write reached into the lines the window shows
    bool appendingOutOfSight_ = false;
    LineCells cells_;
    HitHighlighter highlighter_;
    std::vector<HitHighlighter::Span> hits_;  // reused for each write
    bool marksPlaced_ = false;
    std::optional<wxSize> sizeWhileMarking_;
    int cellWidth_ = 1;  // pixels, the widest a cell of the view's face may be
    std::function<void()> newResult_;
    std::function<bool(long)> lineChosen_;
};
