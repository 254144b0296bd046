#!/usr/bin/env python3
"""Makes the README's screenshots: the program on the sample database after its KWIC search
(docs/zanod-kwic.png), or with "sorted" after that search put in the order of its key and
right context by 並べ替え > キーと右文脈 (docs/zanod-kwic-sorted.png), or with "first" its
first screen before any search, which says what to do (docs/zanod-first-screen.png); in a real
window under Xvfb. Needs a Release build in build/.

    xvfb-run -a -s "-screen 0 1000x700x24" python3 scripts/make-screenshot.py [sorted|first]"""

import pathlib
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests" / "gui"))
sys.path.insert(0, str(ROOT / "scripts"))
from sample_profile import sample_profile  # noqa: E402
from zanod_window import ZanodWindow  # noqa: E402

MODE = sys.argv[1] if sys.argv[1:] else "kwic"
window = ZanodWindow(str(ROOT / "build" / "zanod"), sample_profile(), ["--embedding"])
try:
    window.focus_main()
    if MODE == "first":
        time.sleep(1)  # the first screen painted
    else:
        window.keys("alt+s")
        window.answer_message(1)
    if MODE == "sorted":
        window.menu("o", "r")
        time.sleep(1)  # the menu gone and the sorted text painted
    out = ROOT / "docs" / {"kwic": "zanod-kwic.png", "sorted": "zanod-kwic-sorted.png",
                           "first": "zanod-first-screen.png"}[MODE]
    out.parent.mkdir(exist_ok=True)
    subprocess.run(["import", "-window", window.main, str(out)], check=True)
    window.close()
finally:
    window.cleanup()
print(out)
