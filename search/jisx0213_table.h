#pragma once

#include <cstddef>
#include <cstdint>

// The Unicode character of each cell of JIS X 0213, plane by plane, row by row, cell by cell
// (plane p, row r, cell c, each from 1, at ((p - 1) * 94 + r - 1) * 94 + c - 1); 0 where the cell
// names no single character. Written by the build from glibc's iconv
// (scripts/make-jisx0213-table.py).
inline constexpr std::size_t kJisX0213Cells = 2 * 94 * 94;
extern const std::uint32_t kJisX0213Unicode[kJisX0213Cells];
