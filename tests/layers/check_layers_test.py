#!/usr/bin/env python3
"""The layer check on small trees: each case plants one include or line in a tree that is
otherwise clean and says whether the check must refuse it, and what its report names."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-layers.py"

# A clean tree: a header in each layer the cases include.
BASE = {
    "platform/encoding.h": "#pragma once\n",
    "platform/wx/wx_text.h": "#pragma once\n",
    "search/mbcs.h": '#pragma once\n#include "platform/encoding.h"\n',
    "results/text_printer.h": '#pragma once\n#include "search/mbcs.h"\n',
    "dialogs/jump_dlg.h": '#pragma once\n#include "search/mbcs.h"\n',
    "frame/profile.h": '#pragma once\n#include "dialogs/jump_dlg.h"\n#include "texts/cp932_texts.h"\n'
                       '#include "results/text_printer.h"\n',
    "texts/cp932_texts.h": "#pragma once\n",
    "res/string_table.h": "#pragma once\n",
    "res/menu_128.h": "#pragma once\n",
    "app/main_window.cpp": '#include "frame/profile.h"\n#include "platform/wx/wx_text.h"\n#include "res/menu_128.h"\n',
}

CASES = [
    # (file, text, refused, what the report names)
    ("search/wrong.cpp", '#include "frame/profile.h"\n', True, 'search/ may not include "frame/profile.h"'),
    ("search/wrong.cpp", '#include "results/text_printer.h"\n', True,
     'search/ may not include "results/text_printer.h"'),
    ("dialogs/wrong.cpp", '#include "results/text_printer.h"\n', True, "dialogs/ may not include"),
    ("results/wrong.cpp", '#include "frame/profile.h"\n', True, 'results/ may not include "frame/profile.h"'),
    ("platform/wrong.h", '#include "search/mbcs.h"\n', True, 'platform/ may not include "search/mbcs.h"'),
    ("platform/posix/wrong.cpp", '#include "dialogs/jump_dlg.h"\n', True, "platform/posix/ may not include"),
    ("dialogs/wrong.cpp", '#include "frame/profile.h"\n', True, 'dialogs/ may not include "frame/profile.h"'),
    ("frame/wrong.cpp", '#include "res/menu_128.h"\n', True, 'frame/ may not include "res/menu_128.h"'),
    ("dialogs/wrong.cpp", '#include "res/string_table.h"\n', True, 'dialogs/ may not include "res/string_table.h"'),
    ("texts/wrong.h", '#include "platform/encoding.h"\n', True, 'texts/ may not include "platform/encoding.h"'),
    ("platform/wrong.h", '#include "texts/cp932_texts.h"\n', True, 'platform/ may not include "texts/cp932_texts.h"'),
    ("frame/wrong.cpp", '#include "platform/wx/wx_text.h"\n', True, "frame/ may not include"),
    ("frame/wrong.cpp", "#include <unistd.h>\n", True, "<unistd.h>"),
    ("search/wrong.cpp", "#ifdef _WIN32\n#endif\n", True, "search/ tests for an OS"),
    ("frame/wrong.cpp", "#if defined(__linux__)\n#endif\n", True, "frame/ tests for an OS"),
    ("search/wrong.cpp", '#include "missing.h"\n', True, '"missing.h" is no header beside the file'),
    ("search/wrong.cpp", '#include "search/missing.h"\n', True, "names no header of the project"),
    ("search/deeper/new.cpp", "\n", True, "search/deeper/ is in no layer"),
    ("frame/fine.cpp", '#include "texts/cp932_texts.h"\n#include "platform/encoding.h"\n#include <string>\n', False, ""),
    ("search/fine.cpp", '#include "texts/cp932_texts.h"\n', False, ""),
    ("platform/posix/fine.cpp", '#include <unistd.h>\n#include "platform/encoding.h"\n', False, ""),
    ("app/fine.cpp", "#ifdef _WIN32\n#endif\n", False, ""),
    ("search/fine.cpp", "#include <immintrin.h>\n// _WIN32 in a comment is no test\n", False, ""),
    ("search/fine.cpp", "#include <oniguruma.h>\n", False, ""),
]


def run_check(files):
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text, encoding="utf-8")
        return subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def test_the_clean_tree_passes(self):
        result = run_check(BASE)
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_each_planted_line(self):
        for name, text, refused, named in CASES:
            with self.subTest(file=name, text=text):
                result = run_check({**BASE, name: text})
                self.assertEqual(result.returncode, 1 if refused else 0, result.stdout)
                if refused:
                    self.assertIn(named, result.stdout)
                    self.assertIn(name, result.stdout)


if __name__ == "__main__":
    unittest.main()
