#!/usr/bin/env python3
"""The regular-expression key (--regex) of the command line against Python's re on the decoded
text: GREP lines and records, KWIC records (blanks and line ends left out), on random texts full
of second-byte traps (ソ 0x835C, 表 0x955C, trail bytes 0x5B-0x5E), the NEC and IBM rows and
user-defined codes, and on the corpus's works; patterns whose meaning is the same in Oniguruma's
Ruby syntax and in Python (with re.M: Ruby's ^ and $ are those of a line). Then bad patterns
(one line, status 2, the place of the fault) and a pattern that runs away (stopped, its message).

usage: regex_reference_test.py --cli PATH --shared DIR"""
import argparse
import csv
import io
import pathlib
import random
import re
import subprocess
import sys
import tempfile
import unittest

ARGS = None

# Characters of the random texts: ASCII signs the patterns use, second-byte traps, kana,
# kanji, NEC row 13 (①), IBM extensions (ⅰ, 纊), a user-defined code (U+E000 is 0xF040).
POOL = list("ab[\\]^-.ソ表ゼゾタ能予十思はひふへほっ国國あいアイ一二三年①ⅰ纊") + ["\ue000", "\ue001"]

# Patterns with the same meaning in both (ranges in an order that CP932 and Unicode share).
PATTERNS = [
    "ソ", "表", "\\\\", "\\[", "\\]", "\\^", "[ソ表]", "[\\[\\]]", "[ゼ-タ]", "[^ソ表]表", "表.", ".表", "..",
    "思[はひふへほっ]", "[一二三]+年", "(ソ|表)+", "^表", "表$", "a{2,}", "[ア-イ]{2}", "[ぁ-ん]+", "①|ⅰ",
    "[\ue000-\ue001]", "纊.?国", "(?:国|あ)い", "[^a-z]{3}", "b\\]", "表(?=a)", "(?<=ソ)表", "[\\\\-^]",
]

CORPUS_PATTERNS = ["思[はひふへほっ]", "[一二三四五六七八九十]+", "の[^の]{2}の", "(?:云|言)[はひふへほっ]", "[ァ-ヶ]{3,}"]


def random_text(rng, lines, separator="\n"):
    return separator.join("".join(rng.choice(POOL) for _ in range(rng.randrange(0, 30))) for _ in range(lines))


class RegexReferenceTest(unittest.TestCase):
    def setUp(self):
        self.dir = pathlib.Path(tempfile.mkdtemp(prefix="zanod-regex-"))
        (self.dir / "empty.ini").write_bytes(b"")
        (self.dir / "none.txt").write_bytes(b"")

    def cli(self, *args, status=0):
        encoded = [a.encode("cp932") if isinstance(a, str) else a for a in args]
        run = subprocess.run([ARGS.cli, "--encoding", "cp932", "--profile", "empty.ini", "--variants", "none.txt",
                              "--regex", *encoded],
                             cwd=self.dir, capture_output=True)
        self.assertEqual(run.returncode, status, run.stderr.decode("cp932", errors="replace"))
        return run

    def rows(self, *args):
        out = self.cli(*args, "--format", "tsv").stdout.decode("cp932")
        return list(csv.reader(io.StringIO(out, newline=""), delimiter="\t"))[1:]

    def grep_rows(self, pattern, name, delimiter=None):
        extra = ["--grep-delimiter", delimiter] if delimiter else []
        return [(int(r[1]), r[4], r[5], r[6]) for r in self.rows("grep", "--dir", ".", "-k", pattern, *extra, name)]

    def expected_grep(self, pattern, text, delimiter=None):
        expected = []
        line = 1
        for record in text.split(delimiter or "\n"):
            # A record up to a delimiter holds its lines without their line ends.
            lines = record.count("\n")
            record = record.replace("\n", "")
            for match in re.finditer(pattern, record, re.M):
                if match.end() > match.start():
                    # An exported GREP hit carries up to 12 codes of its record on either side.
                    expected.append((line, record[max(0, match.start() - 12): match.start()], match.group(),
                                     record[match.end(): match.end() + 12]))
            line += lines + (0 if delimiter else 1)
        return expected

    def test_grep_lines_and_records_match_as_python_re(self):
        rng = random.Random(24)
        for round_ in range(12):
            text = random_text(rng, 40)
            (self.dir / "r.txt").write_bytes(text.encode("cp932"))
            for pattern in PATTERNS:
                with self.subTest(round=round_, pattern=pattern):
                    self.assertEqual(self.grep_rows(pattern, "r.txt"), self.expected_grep(pattern, text))
        # Records up to "|", their line ends inside
        text = random_text(rng, 60).replace("a", "|")
        (self.dir / "d.txt").write_bytes(text.encode("cp932"))
        for pattern in PATTERNS:
            if "a" in pattern:
                continue
            with self.subTest(delimiter="|", pattern=pattern):
                first_lines = [(line, left, m) for line, left, m, _ in self.expected_grep(pattern, text, "|")]
                got = [(line, left, m) for line, left, m, _ in self.grep_rows(pattern, "d.txt", "|")]
                self.assertEqual(got, first_lines)

    def test_kwic_records_match_as_python_re_without_their_blanks(self):
        rng = random.Random(2024)
        for round_ in range(8):
            text = random_text(rng, 30, rng.choice(["\n", " ", "　", "#"]))
            (self.dir / "k.txt").write_bytes(text.encode("cp932"))
            for pattern in PATTERNS:
                with self.subTest(round=round_, pattern=pattern):
                    expected = []
                    for record in text.split("#"):
                        record = re.sub("[ \n　]", "", record)
                        for match in re.finditer(pattern, record, re.M):
                            expected.append((record[max(0, match.start() - 12):match.start()], match.group()))
                    got = [(r[4], r[5]) for r in self.rows("kwic", "--delimiter", "#", "-k", pattern, "k.txt")]
                    self.assertEqual(got, expected)

    def test_corpus_lines_match_as_python_re(self):
        corpus = pathlib.Path(ARGS.shared) / "corpus"
        found = {pattern: 0 for pattern in CORPUS_PATTERNS}
        for work in sorted(corpus.glob("*_ruby_*.txt")):
            text = work.read_bytes().decode("cp932").replace("\r\n", "\n")
            (self.dir / "w.txt").write_bytes(text.encode("cp932"))
            for pattern in CORPUS_PATTERNS:
                with self.subTest(work=work.name, pattern=pattern):
                    got = self.grep_rows(pattern, "w.txt")
                    self.assertEqual(got, self.expected_grep(pattern, text))
                    found[pattern] += len(got)
        self.assertTrue(all(found.values()), found)

    def test_a_bad_pattern_is_one_line_with_its_place_and_status_2(self):
        (self.dir / "k.txt").write_bytes("表".encode("cp932"))
        cases = [("表[ソ", 3), ("国)", 2), ("a(b", 3), ("ソ|*", 3), ("(?z)", 3), ("\\p{Foo}", 7), ("[b-a]", 4), ("(?<n", 4), ("\\", 1)]
        for pattern, place in cases:
            for command in (["kwic", "k.txt"], ["grep", "--dir", ".", "k.txt"]):
                with self.subTest(pattern=pattern, command=command[0]):
                    run = self.cli("-k", pattern, *command, status=2)
                    self.assertEqual(run.stdout, b"")
                    lines = run.stderr.decode("cp932").splitlines()
                    self.assertEqual(len(lines), 1, lines)
                    self.assertTrue(lines[0].startswith(f"検索キー入力ミス: 正規表現の{place}文字目に誤りがあります："), lines[0])

    def test_a_runaway_pattern_is_stopped_with_its_message(self):
        (self.dir / "k.txt").write_bytes((("a" * 40 + "\n") * 3 + "表\n").encode("cp932"))
        for command in (["kwic", "--delimiter", "#", "k.txt"], ["grep", "--dir", ".", "k.txt"]):
            with self.subTest(command=command[0]):
                run = self.cli("-k", "(a|a)+(a|a)+(a|a)+b", *command, status=1)
                self.assertIn("検索キー入力ミス: 正規表現の照合に手間がかかりすぎるため、検索を中止しました",
                              run.stderr.decode("cp932"))

    def test_the_counts_are_per_matched_text(self):
        (self.dir / "k.txt").write_bytes("思は思ひ思は\n思ふ\n".encode("cp932"))
        run = self.cli("grep", "--dir", ".", "--stats", "-k", "思[はひふ]", "k.txt")
        tables = run.stdout.decode("cp932").split("\r\n\r\n")[0].splitlines()
        self.assertEqual(tables, ["表記\t件数", "思は\t2", "思ひ\t1", "思ふ\t1"])


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--shared", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest])


if __name__ == "__main__":
    main()
