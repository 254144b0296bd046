#!/usr/bin/env python3
"""Makes the README's screenshot (docs/zanod-kwic.png): the program on the sample database after
its KWIC search, in a real window under Xvfb. Needs a Release build in build/.

    xvfb-run -a -s "-screen 0 1000x700x24" python3 scripts/make-screenshot.py"""

import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests" / "gui"))
sys.path.insert(0, str(ROOT / "scripts"))
from sample_profile import sample_profile  # noqa: E402
from zanod_window import ZanodWindow  # noqa: E402

window = ZanodWindow(str(ROOT / "build" / "zanod"), sample_profile(), ["--embedding"])
try:
    window.focus_main()
    window.keys("alt+s")
    window.answer_message(1)
    out = ROOT / "docs" / "zanod-kwic.png"
    out.parent.mkdir(exist_ok=True)
    subprocess.run(["import", "-window", window.main, str(out)], check=True)
    window.close()
finally:
    window.cleanup()
print(out)
