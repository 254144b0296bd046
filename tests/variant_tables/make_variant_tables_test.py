#!/usr/bin/env python3
"""The generator of the shipped variant tables, on small excerpts of KANJIDIC2 and Unihan, and
the committed tables against the data Debian installs, where it is installed."""

import importlib.util
import pathlib
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
SCRIPT = ROOT / "scripts" / "make-variant-tables.py"
spec = importlib.util.spec_from_file_location("make_variant_tables", SCRIPT)
generator = importlib.util.module_from_spec(spec)
spec.loader.exec_module(generator)


def code(text):
    """A character's CP932 bytes, or the two bytes written in hex."""
    return bytes.fromhex(text) if len(text) == 4 else text.encode("cp932")


def lines_of(table):
    """The table's entries as (base, variant) pairs of bytes, after its first line."""
    first, *rest = table.split(b"\r\n")
    assert first + b"\r\n" == generator.EVERY_LINE_MARK, first
    assert rest[-1] == b"", "the last line has its CR LF"
    return [tuple(line.split(b"/")) for line in rest[:-1]]


def generate(out):
    subprocess.run([sys.executable, str(SCRIPT), "--kanjidic", str(HERE / "kanjidic2-excerpt.xml"),
                    "--unihan", str(HERE / "unihan-excerpt.txt"), "--out", str(out)], check=True,
                   capture_output=True)
    return {name: lines_of((out / name).read_bytes()) for name in ("narrow.txt", "wide.txt")}


def pairs(*texts):
    return [(code(base), code(variant)) for base, variant in (text.split("/") for text in texts)]


class GeneratorTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with tempfile.TemporaryDirectory() as folder:
            cls.tables = generate(pathlib.Path(folder))
        cls.codes = generator.cp932_codes()

    def kanji_lines(self, name):
        """The lines of the table that are not the duplicate codes of one character."""
        return [line for line in self.tables[name] if line[0].decode("cp932") != line[1].decode("cp932")]

    def test_the_narrow_table_holds_kanjidics_pairs_within_cp932_both_ways(self):
        # 国 and 辺 have two variants each, on two lines; 桑's JIS X 0212 variant 桒 has two codes
        # (0xEDC7, 0xFAE3); 𠮟 and 俱 are no CP932 and their pairs are left out.
        self.assertEqual(self.kanji_lines("narrow.txt"), pairs(
            "桑/EDC7", "桑/FAE3", "国/圀", "国/國", "辺/邊", "辺/邉", "圀/国", "國/国", "邊/辺", "邉/辺",
            "EDC7/桑", "FAE3/桑"))

    def test_the_wide_table_adds_unihans_variants(self):
        # 台's traditional forms 臺 and 颱 (檯 is no CP932, nor is 國's 囯), 徳's Z variant 德 at both
        # of its codes; 国/國 stands once; kSpoofingVariant is not read.
        self.assertEqual(self.kanji_lines("wide.txt"), pairs(
            "桑/EDC7", "桑/FAE3", "国/圀", "国/國", "台/臺", "台/颱", "徳/ED9E", "徳/FABA", "辺/邊", "辺/邉",
            "圀/国", "國/国", "臺/台", "邊/辺", "邉/辺", "颱/台", "ED9E/徳", "EDC7/桑", "FABA/徳", "FAE3/桑"))

    def test_every_code_of_a_character_finds_its_others(self):
        for name, table in self.tables.items():
            self.assertIn((code("ED40"), code("FA5C")), table, name)  # 纊
            self.assertIn((code("FA5C"), code("ED40")), table, name)
            # ∵: row 2, the NEC special row 13 and the IBM extension.
            self.assertEqual([line for line in table if line[0] == code("879A")],
                             pairs("879A/81E6", "879A/FA5B"), name)
            # ￢: 0x81CA, the NEC-selected 0xEEF9 and the IBM 0xFA54.
            self.assertEqual([line for line in table if line[0] == code("EEF9")],
                             pairs("EEF9/81CA", "EEF9/FA54"), name)
            duplicates = [line for line in table if line[0].decode("cp932") == line[1].decode("cp932")]
            expected = [(one, other) for codes in self.codes.values() for one in codes for other in codes
                        if one != other]
            self.assertEqual(sorted(duplicates), sorted(expected), name)

    def test_the_bases_are_in_code_order_with_a_bases_lines_together(self):
        for name, table in self.tables.items():
            bases = [base for base, _ in table]
            self.assertEqual(bases, sorted(bases), name)

    def test_kanjidics_jis_codes(self):
        cases = [("jis208", "1-52-02", "國"), ("jis212", "1-35-41", "桒"), ("jis213", "1-14-21", "侊"),
                 ("jis213", "2-01-01", "𠂉"), ("ucs", "53F1", "叱"), ("nelson_c", "1056", None),
                 ("jis208", "1-02-15", None)]  # a cell JIS X 0208 leaves empty
        for var_type, value, char in cases:
            self.assertEqual(generator.kanjidic_variant(var_type, value), char, (var_type, value))


class CommittedTablesTest(unittest.TestCase):
    def test_the_committed_tables_are_what_the_installed_data_gives(self):
        if not (generator.KANJIDIC.is_file() and generator.UNIHAN.is_file()):
            self.skipTest("kanjidic-xml or unicode-data is not installed")
        subprocess.run([sys.executable, str(SCRIPT), "--check"], check=True, capture_output=True)


if __name__ == "__main__":
    unittest.main()
