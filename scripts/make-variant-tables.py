#!/usr/bin/env python3
"""Writes the variant tables that come with the program, data/variants/narrow.txt and wide.txt,
from the variant data Debian keeps: KANJIDIC2 (package kanjidic-xml) and Unicode's Unihan
(package unicode-data).

    python3 scripts/make-variant-tables.py [--kanjidic FILE] [--unihan FILE] [--out DIR] [--check]

narrow.txt holds KANJIDIC2's variants (the Japanese old and new forms: 国/國, 辺/邊); wide.txt
those and Unihan's (kZVariant, kSemanticVariant, kSpecializedSemanticVariant,
kTraditionalVariant, kSimplifiedVariant). A pair is kept when both characters are in CP932, and
is written both ways. Both tables also join the codes CP932 gives one character twice (纊 at
0xED40 and 0xFA5C, ∵ at 0x81E6, 0x879A and 0xFA5B): every code of a character stands for it,
as a base and as a variant. The lines are the variant file's: base "/" variant in CP932, CR LF;
a base with several variants is on several lines, one after the other, the bases in code order,
after a first line that tells the program so (EVERY_LINE_MARK). --check compares the tables in DIR with what the data gives, writing nothing."""

import argparse
import bz2
import collections
import gzip
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

ROOT = pathlib.Path(__file__).resolve().parent.parent
KANJIDIC = pathlib.Path("/usr/share/edict/kanjidic2.xml.gz")
UNIHAN = pathlib.Path("/usr/share/unicode/Unihan_Variants.txt.bz2")
# The program's VariantTable::kEveryLineMark: a base's every line adds a variant.
EVERY_LINE_MARK = b"# every line of a base adds a variant\r\n"
UNIHAN_FIELDS = ("kZVariant", "kSemanticVariant", "kSpecializedSemanticVariant",
                 "kTraditionalVariant", "kSimplifiedVariant")


def open_data(path):
    """The file as text, unpacked when its name says it is packed."""
    opener = {".gz": gzip.open, ".bz2": bz2.open}.get(path.suffix, open)
    return opener(path, "rt", encoding="utf-8")


def cp932_codes():
    """Every character of CP932 with its two-byte codes, in code order (single bytes have one
    character each and no variants here)."""
    codes = collections.defaultdict(list)
    for lead in [*range(0x81, 0xA0), *range(0xE0, 0xFD)]:
        for trail in [*range(0x40, 0x7F), *range(0x80, 0xFD)]:
            code = bytes((lead, trail))
            try:
                codes[code.decode("cp932")].append(code)
            except UnicodeDecodeError:
                pass
    return codes


def kanjidic_variant(var_type, value):
    """The character a KANJIDIC2 variant field names, or None for an index number."""
    if var_type == "ucs":
        return chr(int(value, 16))
    # The JIS codes are plane-row-cell; EUC-JP writes a row and a cell as 0xA0 and more, and
    # JIS X 0212 and the second plane of JIS X 0213 after the byte 0x8F.
    euc = {"jis208": ("euc_jp", False), "jis212": ("euc_jp", True), "jis213": ("euc_jis_2004", None)}
    if var_type not in euc:
        return None
    codec, supplementary = euc[var_type]
    plane, row, cell = (int(part) for part in value.split("-"))
    if supplementary is None:
        supplementary = plane == 2
    code = (b"\x8f" if supplementary else b"") + bytes((0xA0 + row, 0xA0 + cell))
    return code.decode(codec, errors="ignore") or None


def kanjidic_pairs(path):
    """(character, variant) of every variant field of KANJIDIC2 that names a character."""
    with open_data(path) as text:
        for _, element in ElementTree.iterparse(text):
            if element.tag != "character":
                continue
            literal = element.findtext("literal")
            for variant in element.iterfind("misc/variant"):
                other = kanjidic_variant(variant.get("var_type"), variant.text.strip())
                if other:
                    yield literal, other
            element.clear()


UNIHAN_LINE = re.compile(r"U\+([0-9A-F]+)\t(\w+)\t(.*)")


def unihan_pairs(path):
    """(character, variant) of every value of the chosen Unihan fields."""
    with open_data(path) as text:
        for line in text:
            match = UNIHAN_LINE.match(line)
            if not match or match.group(2) not in UNIHAN_FIELDS:
                continue
            for value in match.group(3).split():
                yield chr(int(match.group(1), 16)), chr(int(value.split("<")[0][2:], 16))


def variant_lines(pairs, codes):
    """The table's lines (CP932, CR LF) for the pairs kept and CP932's duplicate codes."""
    partners = collections.defaultdict(set)
    for one, other in pairs:
        if one != other and one in codes and other in codes:
            partners[one].add(other)
            partners[other].add(one)
    lines = []
    for char, char_codes in codes.items():
        # The other codes of the same character first, then every code of each partner.
        for base in char_codes:
            variants = [code for code in char_codes if code != base]
            for partner in sorted(partners[char], key=lambda c: codes[c][0]):
                variants += codes[partner]
            lines += [(base, variant) for variant in variants]
    lines.sort(key=lambda line: line[0])  # stable: a base's variants stay in their order
    return EVERY_LINE_MARK + b"".join(base + b"/" + variant + b"\r\n" for base, variant in lines)


def tables(kanjidic, unihan):
    """The text of each table by its file name."""
    codes = cp932_codes()
    japanese = list(kanjidic_pairs(kanjidic))
    return {"narrow.txt": variant_lines(japanese, codes),
            "wide.txt": variant_lines(japanese + list(unihan_pairs(unihan)), codes)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--kanjidic", type=pathlib.Path, default=KANJIDIC)
    parser.add_argument("--unihan", type=pathlib.Path, default=UNIHAN)
    parser.add_argument("--out", type=pathlib.Path, default=ROOT / "data" / "variants")
    parser.add_argument("--check", action="store_true", help="compare, write nothing")
    args = parser.parse_args()
    stale = []
    for name, text in tables(args.kanjidic, args.unihan).items():
        path = args.out / name
        if args.check:
            if not path.is_file() or path.read_bytes() != text:
                stale.append(str(path))
        else:
            args.out.mkdir(parents=True, exist_ok=True)
            path.write_bytes(text)
        lines = text.count(b"\n") - 1  # the first line is the mark
        print(f"{path}: {lines} lines", file=sys.stderr)
    if stale:
        sys.exit("not what the data gives: " + ", ".join(stale))


if __name__ == "__main__":
    main()
