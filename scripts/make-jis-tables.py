#!/usr/bin/env python3
"""Writes platform/jis_tables.h's tables (a C++ source file, at build time): the Unicode of every
double-byte code of EUC-JP (eucJP-ms, with CP51932's rows 89 to 92), EUC-JIS-2004 and
Shift_JIS-2004, as the build machine's glibc iconv decodes them (EUC-JP-MS, EUC-JISX0213,
SHIFT_JISX0213), so that every platform reads these encodings alike: Windows has no converter
for JIS X 0213.

Usage: make-jis-tables.py OUTPUT.cpp
"""
import ctypes
import ctypes.util
import sys

libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
libc.iconv_open.restype = ctypes.c_void_p
libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
libc.iconv.restype = ctypes.c_size_t
libc.iconv.argtypes = [ctypes.c_void_p] + [ctypes.c_void_p] * 4
FAILED = ctypes.c_size_t(-1).value


def decoder(encoding):
    cd = libc.iconv_open(b"UTF-32LE", encoding.encode())
    if cd in (None, FAILED):
        sys.exit(f"make-jis-tables.py: iconv has no {encoding}")

    def decode(code):
        """The characters of code as a whole, or None when iconv refuses it."""
        libc.iconv(cd, None, None, None, None)
        source = ctypes.create_string_buffer(code, len(code))
        target = ctypes.create_string_buffer(64)
        in_at, in_left = ctypes.c_void_p(ctypes.addressof(source)), ctypes.c_size_t(len(code))
        out_at, out_left = ctypes.c_void_p(ctypes.addressof(target)), ctypes.c_size_t(64)
        pointers = [ctypes.byref(in_at), ctypes.byref(in_left), ctypes.byref(out_at), ctypes.byref(out_left)]
        if libc.iconv(cd, *pointers) == FAILED or in_left.value != 0:
            return None
        libc.iconv(cd, None, None, pointers[2], pointers[3])
        return target.raw[: 64 - out_left.value].decode("utf-32le")

    return decode


ROWS = range(0xA1, 0xFF)  # the 94 rows and cells of an EUC byte
SJIS_LEADS = list(range(0x81, 0xA0)) + list(range(0xE0, 0xFD))
SJIS_TRAILS = [t for t in range(0x40, 0xFD) if t != 0x7F]
combining = []  # the second characters of the codes that decode to two


def entry(text):
    """A character as the table holds it: its code point, and in bits 21 to 23 the number in
    kCombining (from 1) of the character that follows it; 0 for no character."""
    if not text:
        return 0
    if len(text) > 2 or (len(text) == 2 and ord(text[1]) > 0xFFFF):
        sys.exit(f"make-jis-tables.py: a code decodes to {text!r}")
    extra = 0
    if len(text) == 2:
        if text[1] not in combining:
            combining.append(text[1])
        extra = combining.index(text[1]) + 1
    return ord(text[0]) | extra << 21


def sjis_of_jis(row, cell):
    """The Shift-JIS bytes of a JIS X 0208 row and cell (1 to 94)."""
    lead = (row + 1) // 2 + (0x80 if row <= 62 else 0xC0)
    trail = cell + (0x9E if row % 2 == 0 else (0x3F if cell <= 63 else 0x40))
    return bytes([lead, trail])


def euc_planes(decode, cp51932_rows=()):
    cp932 = decoder("CP932")
    table = []
    for prefix in (b"", b"\x8f"):
        for first in ROWS:
            for second in ROWS:
                row = first - 0xA0
                if not prefix and row in cp51932_rows:
                    text = cp932(sjis_of_jis(row, second - 0xA0))
                else:
                    text = decode(prefix + bytes([first, second]))
                table.append(entry(text))
    return table


def write_array(out, name, values):
    out.write(f"const std::uint32_t {name}[{len(values)}] = {{\n")
    for at in range(0, len(values), 12):
        out.write("    " + ", ".join(f"0x{v:X}" for v in values[at : at + 12]) + ",\n")
    out.write("};\n\n")


def main():
    # CP51932, which Windows writes, has the IBM extensions as NEC chose them in rows 89 to 92,
    # where eucJP-ms has characters of the user's own.
    euc_jp = euc_planes(decoder("EUC-JP-MS"), cp51932_rows=range(89, 93))
    euc_jis_2004 = euc_planes(decoder("EUC-JISX0213"))
    sjis = decoder("SHIFT_JISX0213")
    shift_jis_2004 = [entry(sjis(bytes([lead, trail]))) for lead in SJIS_LEADS for trail in SJIS_TRAILS]
    with open(sys.argv[1], "w", encoding="ascii") as out:
        out.write("// Written by scripts/make-jis-tables.py from glibc's iconv; not to be edited.\n")
        out.write('#include "platform/jis_tables.h"\n\nnamespace jis_tables {\n\n')
        write_array(out, "kEucJp", euc_jp)
        write_array(out, "kEucJis2004", euc_jis_2004)
        write_array(out, "kShiftJis2004", shift_jis_2004)
        out.write(f"const char16_t kCombining[{len(combining) + 1}] = {{0")
        out.write("".join(f", 0x{ord(c):X}" for c in combining) + "};\n\n}  // namespace jis_tables\n")


if __name__ == "__main__":
    main()
