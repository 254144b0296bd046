#pragma once

#include <cstdint>

// The Unicode of every double-byte code of the Japanese encodings that CP932 is not, as glibc's
// iconv decodes them, written into the build by scripts/make-jis-tables.py: every platform reads
// them alike (Windows has no converter for JIS X 0213). A byte below 0x80 is ASCII in each of
// them and half-width katakana (0x8E and a byte of 0xA1 to 0xDF in EUC) are U+FF61 on; neither
// is in the tables.
namespace jis_tables {

inline constexpr int kCells = 94 * 94;  // the codes of one plane: 94 rows of 94 cells

// An entry: 0 where the encoding has no character; else the code point in bits 0 to 20, and in
// bits 21 to 23 the index in kCombining of a character that the code brings after it (0: none).
inline constexpr std::uint32_t kCodePointBits = 0x1FFFFF;
inline constexpr int kCombiningShift = 21;

// EUC: by (first byte - 0xA1) * 94 + second byte - 0xA1; the second plane (the codes that 0x8F
// begins) follows the first.
extern const std::uint32_t kEucJp[2 * kCells];  // eucJP-ms, CP51932's IBM extensions in rows 89 to 92
extern const std::uint32_t kEucJis2004[2 * kCells];
// Shift_JIS-2004: by the first byte's place among 0x81 to 0x9F and 0xE0 to 0xFC, times 188, and
// the second byte's place among 0x40 to 0x7E and 0x80 to 0xFC.
extern const std::uint32_t kShiftJis2004[60 * 188];
extern const char16_t kCombining[6];

}  // namespace jis_tables
