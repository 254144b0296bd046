#pragma once

#include <cstddef>
#include <string_view>

// How wide a line of UTF-8 text can be at most, in cells of a half-width character, from its
// characters alone: the view needs to know whether any of its lines can be wider than the
// window without laying each one out.
//
// A half-width character (ASCII, half-width kana) takes one cell, every other character two;
// a tab takes a whole tab stop, and a control character or a character no font may have (one of
// the user-defined codes) the width of the blob or box drawn in its place. Each bound holds for a
// fixed-width face whose full-width characters are two cells wide.
class LineCells {
public:
    static constexpr std::size_t kTab = 8;
    static constexpr std::size_t kControl = 6;
    static constexpr std::size_t kNoGlyph = 4;

    // Takes the next piece of the text; a line may run on from one piece into the next.
    void Add(std::string_view utf8);
    // Lines of their own, as the user left them: the widest line is at least as wide.
    void AddLine(std::string_view utf8);
    // Starts a new text.
    void Clear() { widest_ = current_ = 0; }
    // The widest line so far, the unfinished last one included.
    std::size_t Widest() const { return widest_ > current_ ? widest_ : current_; }

    // The cells of one character, from its code point.
    static std::size_t CellsOf(char32_t code);

private:
    std::size_t widest_ = 0;
    std::size_t current_ = 0;
};
