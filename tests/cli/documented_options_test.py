#!/usr/bin/env python3
"""Every long option that zanod-cli's usage names is also in its manual page and its bash
completion, so that neither falls behind when an option is added.

    documented_options_test.py --cli PATH"""

import argparse
import pathlib
import re
import subprocess
import sys
import unittest

ARGS = None
PACKAGE = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "linux-package"


def long_options(text):
    return set(re.findall(r"--[a-z0-9][a-z0-9-]*", text))


class DocumentedOptionsTest(unittest.TestCase):
    def test_the_manual_page_and_the_completion_name_every_option_of_the_usage(self):
        usage = subprocess.run([ARGS.cli, "--help"], capture_output=True, check=True, text=True).stdout
        options = long_options(usage)
        self.assertIn("--key", options)
        manual = (PACKAGE / "zanod-cli.1").read_text(encoding="utf-8").replace("\\-", "-")
        completion = (PACKAGE / "zanod-cli.bash-completion").read_text(encoding="utf-8")
        self.assertEqual(options - long_options(manual), set(), "missing from zanod-cli(1)")
        self.assertEqual(options - long_options(completion), set(), "missing from the bash completion")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest])
