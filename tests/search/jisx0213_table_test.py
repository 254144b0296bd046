#!/usr/bin/env python3
"""The table of JIS X 0213 the build wrote from glibc's iconv, against Python's own codec
(euc_jis_2004): every cell of plane 1 and of the rows of plane 2 that JIS X 0213 fills names
the same character in both, but for the three where glibc chose another, as listed.

    jisx0213_table_test.py BUILD/search/jisx0213_table.cpp"""

import re
import sys

PLANE_2_ROWS = {1, 3, 4, 5, 8, 12, 13, 14, 15} | set(range(78, 95))
# glibc's choices: EM DASH for the dash, the full-width white parentheses.
GLIBC_OWN = {(1, 1, 29): 0x2014, (1, 2, 54): 0xFF5F, (1, 2, 55): 0xFF60}


def main():
    table = [int(value, 16) for value in re.findall(r"0x([0-9A-F]+),", open(sys.argv[1]).read())]
    if len(table) != 2 * 94 * 94:
        sys.exit(f"the table has {len(table)} cells")
    wrong = []
    for plane in (1, 2):
        for row in range(1, 95):
            if plane == 2 and row not in PLANE_2_ROWS:
                continue
            for cell in range(1, 95):
                euc = bytes([0xA0 + row, 0xA0 + cell])
                try:
                    text = (euc if plane == 1 else b"\x8F" + euc).decode("euc_jis_2004")
                except UnicodeDecodeError:
                    text = ""
                expected = GLIBC_OWN.get((plane, row, cell), ord(text) if len(text) == 1 else 0)
                found = table[((plane - 1) * 94 + row - 1) * 94 + cell - 1]
                if found != expected:
                    wrong.append(f"{plane}-{row}-{cell}: U+{found:04X}, expected U+{expected:04X}")
    for line in wrong:
        print(line)
    if wrong:
        sys.exit(f"{len(wrong)} cells differ")
    print("every cell as expected")


if __name__ == "__main__":
    main()
