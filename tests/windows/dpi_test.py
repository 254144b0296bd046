#!/usr/bin/env python3
"""The Windows program under Wine at 96, 144 and 192 DPI (the prefix's LogPixels, set back to 96
at the end), each time started from the same profile, saved at 96 DPI with the window 900 pixels
wide and the toolbar's pane as it was there: the window is as large at each DPI (its size is kept
in pixels of 96 DPI), the toolbar's pictures are 16 pixels at 96 DPI and grow with the DPI (the
KWIC button's gold bars, 15 pixels tall as drawn), and no button is cut off (the last, the stop
button, greyed while no search runs, is there whole: as many of its pale red pixels as at 96 DPI
times the square of the scale). Screenshots go into the artifacts folder.

    xvfb-run -a -s "-screen 0 2400x1800x24" python3 dpi_test.py --program build-windows/zanod.exe --data data
                                                                [--prefix WINEPREFIX] [--artifacts DIR]"""

import os
import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import window_smoke_test  # noqa: E402
from window_smoke_test import geometry, keys, wait_for, windows, xdotool  # noqa: E402

GOLD = (0xC0, 0x80, 0x20)  # tool_kwic.xpm's bars
PALE_RED = (0xE5, 0xA5, 0xA5)  # tool_stop.xpm's red, greyed
DRAWN_BAR = 15
SAVED_AT_96 = (b"[Window]\r\nLeft=0\r\nTop=0\r\nWidth=900\r\nHeight=640\r\nMaximized=0\r\n"
               b"Toolbar=name=toolbar;caption=;state=2106108;dir=1;layer=10;row=0;pos=0;prop=100000;"
               b"bestw=370;besth=29;minw=-1;minh=-1;maxw=-1;maxh=-1;floatx=-1;floaty=-1;floatw=-1;floath=-1\r\n")


def screenshot_rows(window, path):
    """The window's pixels, rows of (r, g, b), from a screenshot kept at path."""
    subprocess.run(["import", "-window", window, str(path)], check=True, capture_output=True)
    ppm = subprocess.run(["convert", str(path), "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    header = ppm.split(maxsplit=4)
    width, height = int(header[1]), int(header[2])
    pixels = header[4]
    return [[tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)] for y in range(height)]


def near(colour, target, within=48):
    return sum(abs(a - b) for a, b in zip(colour, target)) <= within


def toolbar_measures(rows):
    """(the tallest run of the KWIC button's gold, the pale red pixels of the greyed stop button)."""
    top = rows[:min(len(rows), 400)]
    bar = 0
    for x in range(len(top[0])):
        run = 0
        for row in top:
            run = run + 1 if near(row[x], GOLD) else 0
            bar = max(bar, run)
    stop = sum(1 for row in top for colour in row if near(colour, PALE_RED, 30))
    return bar, stop


class DpiRun(window_smoke_test.Run):
    def set_dpi(self, dpi):
        self.stop_wineserver()
        subprocess.run(self.wine("reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                                 "/d", str(dpi), "/f"), env=self.env, check=True, capture_output=True)
        self.stop_wineserver()

    def measure(self, dpi):
        self.set_dpi(dpi)
        self.profile.write_bytes(self.profile.read_bytes().split(b"[Window]")[0] + SAVED_AT_96)
        process = subprocess.Popen(self.wine(str(pathlib.Path(self.args.program).resolve()), "/Embedding"),
                                   env=self.env, cwd=self.dir, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            main = wait_for(lambda: next((w for w, name, width, _ in windows()
                                          if name.endswith("zanod") and width >= 600), None), "the main window")
            # Laid out and painted: two screenshots alike, with the bars' many colours in them.
            shot = pathlib.Path(self.args.artifacts or self.dir) / f"dpi-{dpi}.png"
            shots = []

            def settled():
                shots.append(screenshot_rows(main, shot))
                last = shots[-1]
                colours = {colour for row in last[:200] for colour in row}
                return last if len(shots) > 1 and shots[-2] == last and len(colours) > 20 else None

            rows = wait_for(settled, "the window laid out and painted")
            width = geometry(main)[2]
            xdotool("windowfocus", "--sync", main)
            keys("alt+f", "x")
            assert process.wait(timeout=window_smoke_test.TIMEOUT) == 0
            return width, toolbar_measures(rows)
        finally:
            if process.poll() is None:
                process.kill()
            self.stop_wineserver()

    def main(self):
        if self.args.artifacts:
            os.makedirs(self.args.artifacts, exist_ok=True)
        try:
            measured = {dpi: self.measure(dpi) for dpi in (96, 144, 192)}
        finally:
            self.set_dpi(96)
        width96, (bar96, stop96) = measured[96]
        assert bar96 == DRAWN_BAR and stop96 > 50, f"at 96 DPI: bars {bar96} pixels tall, stop button {stop96} pixels"
        for dpi, (width, (bar, stop)) in measured.items():
            scale = dpi / 96
            assert abs(width / (width96 * scale) - 1) < 0.03, f"at {dpi} DPI the window is {width} pixels wide"
            assert abs(bar - DRAWN_BAR * scale) <= 2, f"at {dpi} DPI the KWIC button's bars are {bar} pixels tall"
            assert abs(stop / (stop96 * scale * scale) - 1) < 0.3, \
                f"at {dpi} DPI the stop button has {stop} pixels, not about {stop96 * scale * scale:.0f}: cut off"
        print("dpi test: passed", {dpi: m for dpi, m in measured.items()})


if __name__ == "__main__":
    DpiRun(window_smoke_test.arguments()).main()
