#!/usr/bin/env python3
"""The cases runner (run_cases.py) takes the symbolic links of the shared cases in both forms
they arrive in: as real links, a dangling one among them, and as small files that hold their
targets. The case of symbolic links passes from a shared folder of either form.

usage: run_cases_links_test.py --shared DIR --cli PATH"""
import argparse
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
from run_cases import SYMBOLIC_LINKS  # noqa: E402

ARGS = None
CASE = "grep-command-19-symbolic-links"


def shared_with_links(folder, real_links):
    """A shared folder holding the checker and the case of symbolic links, its links in the
    form asked for."""
    cases = folder / "cases"
    cases.mkdir()
    shutil.copy(ARGS.shared / "cases" / "check.py", cases)
    inputs = cases / CASE / "in"
    shutil.copytree(ARGS.shared / "cases" / CASE, cases / CASE, symlinks=True)
    inputs.chmod(0o755)
    for name in SYMBOLIC_LINKS[CASE]:
        link = inputs / name
        target = os.readlink(link) if link.is_symlink() else link.read_text(encoding="utf-8")
        link.unlink()
        if real_links:
            os.symlink(target, link)
        else:
            link.write_text(target, encoding="utf-8")
    return folder


class RunCasesLinksTest(unittest.TestCase):
    def test_both_forms_of_the_links_pass(self):
        for real_links in (True, False):
            with self.subTest(real_links=real_links), tempfile.TemporaryDirectory() as tmp:
                shared = shared_with_links(pathlib.Path(tmp), real_links)
                run = subprocess.run([sys.executable, str(HERE / "run_cases.py"), "--shared", str(shared),
                                      "--cli", ARGS.cli, "--kinds", "GREP"], capture_output=True, text=True)
                # Read-only copies must not keep the temporary folder from going.
                for root, dirs, _ in os.walk(tmp):
                    for entry in dirs:
                        os.chmod(os.path.join(root, entry), 0o755)
                self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
                self.assertIn("1 passed, 0 failed", run.stdout)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--shared", required=True, type=pathlib.Path)
    parser.add_argument("--cli", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest])
