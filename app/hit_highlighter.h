#pragma once

#include <cstddef>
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
class HitHighlighter {
public:
    struct Span {
        std::size_t begin = 0;  // byte offsets in the view's text
        std::size_t end = 0;
        bool operator==(const Span&) const = default;
    };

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
