#!/usr/bin/env python3
"""Makes the README's screenshots: the program on the sample database after its KWIC search
(docs/zanod-kwic.png), or with "sorted" after that search put in the order of its key and
right context by 並べ替え > キーと右文脈 (docs/zanod-kwic-sorted.png); in a real window under
Xvfb. Needs a Release build in build/.

    xvfb-run -a -s "-screen 0 1000x700x24" python3 scripts/make-screenshot.py [sorted]"""

import pathlib
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests" / "gui"))
sys.path.insert(0, str(ROOT / "scripts"))
from sample_profile import sample_profile  # noqa: E402
from zanod_window import ZanodWindow  # noqa: E402

SORTED = sys.argv[1:] == ["sorted"]
window = ZanodWindow(str(ROOT / "build" / "zanod"), sample_profile(), ["--embedding"])
try:
    window.focus_main()
    window.keys("alt+s")
    window.answer_message(1)
    if SORTED:
        window.menu("o", "r")
        time.sleep(1)  # the menu gone and the sorted text painted
    out = ROOT / "docs" / ("zanod-kwic-sorted.png" if SORTED else "zanod-kwic.png")
    out.parent.mkdir(exist_ok=True)
    subprocess.run(["import", "-window", window.main, str(out)], check=True)
    window.close()
finally:
    window.cleanup()
print(out)
