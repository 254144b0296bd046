#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Finds the hits in the lines of a result text, as the view shows it (UTF-8), so that the view
// can mark them: in a KWIC line the key in its column, "［" and "］" around it (and the tail of a
// key with the gap mark in the line after, between blanks); in a GREP hit line every occurrence
// of every key form (head and tail of a form with the gap mark) in the record's text. The key
// forms are read from the result's own key header lines ("検索キー：［...］..."), so that a
// result keeps its marks when it is sorted, edited or saved and opened again; a text without a
// key header has no hits.
//
// The hits of a regular-expression key are not found so: its pattern, in the header, is no text
// of theirs. They are marked where the result's hits say they stand (PlacedHits).
class HitHighlighter {
public:
    struct Span {
        std::size_t begin = 0;  // byte offsets in the view's text
        std::size_t end = 0;
        bool operator==(const Span&) const = default;
    };

    // A hit whose place its result knows: the lines of the result text it is marked in (0 the
    // first; a GREP hit in every line of its record, as a literal key's are), the text it matched
    // (UTF-8) and, in a GREP line, the characters of the record's text before it; a KWIC hit
    // stands in the key column, as a literal key's form is found there.
    struct PlacedHit {
        std::size_t line = 0;
        std::size_t lines = 1;
        std::size_t column = 0;
        std::string text;
        bool inGrepLine = false;
        bool operator==(const PlacedHit&) const = default;
    };
    // Where hit stands in line (its text without the line end, at offset of the view's text),
    // when the line holds the hit's text there: a line the user changed may not.
    static std::optional<Span> PlacedSpan(std::string_view line, std::size_t offset, const PlacedHit& hit);
    // A line of the view's text: its text without the line end, and where it begins.
    struct Line {
        std::string_view text;
        std::size_t offset = 0;
    };
    // The spans of hits (in the order of their lines) in the lines [first, end), appended to
    // spans in the order of the text; lineAt gives each line, none past the last, and each line
    // is asked for once.
    static void PlacedSpans(std::span<const PlacedHit> hits, std::size_t first, std::size_t end,
                            const std::function<std::optional<Line>(std::size_t)>& lineAt, std::vector<Span>& spans);

    // A new text: no key forms known.
    void Clear() { kwicNeedles_.clear(), tailNeedles_.clear(), grepNeedles_.clear(); }
    // The hits in the lines of text, which begins at offset of the view's text, appended to
    // spans. A key header line among them holds the forms for the lines after it.
    void Scan(std::string_view text, std::size_t offset, std::vector<Span>& spans);

private:
    void TakeKeyHeader(std::string_view forms);
    void ScanLine(std::string_view line, std::size_t offset, std::vector<Span>& spans) const;
    // The first needle that stands whole at or after byte from, its inner part marked.
    static bool MarkFirst(std::string_view line, std::size_t from, const std::vector<std::string>& needles,
                          std::size_t edge, std::size_t offset, std::vector<Span>& spans);

    std::vector<std::string> kwicNeedles_;  // "［" head "］"
    std::vector<std::string> tailNeedles_;  // " " tail " "
    std::vector<std::string> grepNeedles_;  // each form, or its head and its tail
};
