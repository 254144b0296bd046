/*
 * Adds texts to a LineCells, whole or in pieces, and checks the widest line it reports in cells. A
 * line's width carries over from one Add to the next until a line feed ends it, so one counter
 * serves all the pieces of a case.
 */
#include "app/line_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    const char* name;
    std::vector<std::string> pieces;  // the text as it is written, piece by piece
    std::size_t widest;
};

TEST(LineCellsTest, BoundsTheWidestLine) {
    const Case cases[] = {
        {"empty", {}, 0},
        {"half-width letters and kana", {"ab ｱｲ\r\n"}, 5},
        {"full-width characters take two cells", {"国語\r\nab\r\n"}, 4},
        {"the last line need not be ended", {"ab\r\n国語のab"}, 8},
        {"a line runs on into the next piece", {"国", "語\r", "\nab"}, 4},
        {"a tab takes a whole stop", {"a\tb"}, 2 + LineCells::kTab},
        {"a control character its blob", {"a\x1b"}, 1 + LineCells::kControl},
        {"a user-defined code the box of a missing glyph", {"\xee\x80\x80"}, LineCells::kNoGlyph},
        {"each byte of no whole character", {"\xff\xe3\x80"}, 3 * LineCells::kControl},
        {"a lone carriage return takes no cell", {"ab\rcd\n"}, 4},
    };
    for (const Case& c : cases) {
        LineCells cells;
        for (const std::string& piece : c.pieces) cells.Add(piece);
        EXPECT_EQ(cells.Widest(), c.widest) << c.name;
    }
}

TEST(LineCellsTest, AnEditedLineWidensAndANewTextStartsAfresh) {
    LineCells cells;
    cells.Add("ab\r\n");
    cells.AddLine("国語国語\r\n");
    EXPECT_EQ(cells.Widest(), 8U);
    // A narrower line does not lower the bound: the 8 stays, from four characters of two cells.
    cells.AddLine("a");
    EXPECT_EQ(cells.Widest(), 8U);
    cells.Clear();
    cells.Add("a");
    // 1, not 8, shows that Clear dropped the earlier maximum.
    EXPECT_EQ(cells.Widest(), 1U);
}

}  // namespace
