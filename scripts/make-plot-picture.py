#!/usr/bin/env python3
"""Makes the README's picture of the dispersion plot (docs/zanod-plot.png): the plot window of the
program after its KWIC search of the sample database, in a real window under Xvfb. Needs a
Release build in build/.

    xvfb-run -a -s "-screen 0 1000x700x24" python3 scripts/make-plot-picture.py"""

import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests" / "gui"))
sys.path.insert(0, str(ROOT / "scripts"))
from sample_profile import sample_profile  # noqa: E402
from zanod_window import ZanodWindow, wait_for, xdotool  # noqa: E402

window = ZanodWindow(str(ROOT / "build" / "zanod"), sample_profile(), ["--embedding"])
try:
    window.focus_main()
    window.keys("alt+s")
    window.answer_message(1)
    before = {w for w, _, _ in window.windows()}
    window.menu("o", "d")  # 並べ替え > 分布図
    plot = wait_for(lambda: next((w for w, width, _ in window.windows() if w not in before and width > 600), None),
                    "the plot window")
    xdotool("windowsize", "--sync", plot, "760", "150")
    out = ROOT / "docs" / "zanod-plot.png"
    out.parent.mkdir(exist_ok=True)
    # The window takes its new size before it is drawn again at it.
    subprocess.run(["sleep", "1"], check=True)
    subprocess.run(["import", "-window", plot, str(out)], check=True)
    window.close()
finally:
    window.cleanup()
print(out)
