#!/usr/bin/env python3
"""Writes the C++ table of the Unicode character of every cell of JIS X 0213 (both planes, 94
rows of 94 cells), as glibc's iconv reads the cell in EUC-JISX0213; 0 for a cell that names no
character or a sequence of two (a kana with a combining mark).

    make-jisx0213-table.py OUTPUT.cpp

The build runs it on the build machine (a cross build too), so that every platform reads a
plane-row-cell as glibc does."""

import ctypes
import ctypes.util
import sys


class Iconv:
    def __init__(self, to, source):
        self.libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
        self.libc.iconv_open.restype = ctypes.c_void_p
        self.libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        self.libc.iconv.restype = ctypes.c_size_t
        pointer, size = ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t)
        self.libc.iconv.argtypes = [ctypes.c_void_p, pointer, size, pointer, size]
        self.cd = self.libc.iconv_open(to.encode(), source.encode())
        if self.cd in (None, ctypes.c_void_p(-1).value):
            sys.exit(f"iconv cannot convert {source} to {to}")

    def convert(self, data):
        """The converted bytes, or None when iconv refuses a byte or a part is left over."""
        self.libc.iconv(self.cd, None, None, None, None)
        source = ctypes.create_string_buffer(data, len(data))
        target = ctypes.create_string_buffer(64)
        in_at, in_left = ctypes.c_char_p(ctypes.addressof(source)), ctypes.c_size_t(len(data))
        out_at, out_left = ctypes.c_char_p(ctypes.addressof(target)), ctypes.c_size_t(len(target))
        failed = ctypes.c_size_t(-1).value
        if self.libc.iconv(self.cd, ctypes.byref(in_at), ctypes.byref(in_left), ctypes.byref(out_at),
                           ctypes.byref(out_left)) == failed or in_left.value:
            return None
        if self.libc.iconv(self.cd, None, None, ctypes.byref(out_at), ctypes.byref(out_left)) == failed:
            return None
        return target.raw[:len(target) - out_left.value]


def main():
    iconv = Iconv("UTF-32BE", "EUC-JISX0213")
    values = []
    for plane in (1, 2):
        for row in range(1, 95):
            for cell in range(1, 95):
                euc = bytes([0xA0 + row, 0xA0 + cell])
                utf32 = iconv.convert(euc if plane == 1 else b"\x8F" + euc)
                values.append(int.from_bytes(utf32, "big") if utf32 and len(utf32) == 4 else 0)
    lines = ["// Written by scripts/make-jisx0213-table.py from glibc's iconv (EUC-JISX0213).",
             '#include "search/jisx0213_table.h"', "",
             "const std::uint32_t kJisX0213Unicode[kJisX0213Cells] = {"]
    for start in range(0, len(values), 12):
        lines.append("    " + " ".join(f"0x{value:X}," for value in values[start:start + 12]))
    lines += ["};", ""]
    with open(sys.argv[1], "w", encoding="ascii", newline="\n") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    main()
