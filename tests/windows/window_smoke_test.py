#!/usr/bin/env python3
"""The Windows program in a real window under Wine and Xvfb: it starts on the sample, runs the
KWIC search through the menu bar's own entry (Alt+S) twice, says so each time in a message box,
says that print preview needs a printer, saves the result (File > Save As, the system's file
dialog) exactly as zanod-cli.exe prints it, and quits.

    xvfb-run -a python3 window_smoke_test.py --program build-windows/zanod.exe --data data
                                             [--prefix WINEPREFIX] [--artifacts DIR]

The message boxes are real, and must stand over the window; what they said is read back from the
program's message log ($ZANOD_MESSAGE_LOG). A screenshot of the result is kept in the artifacts folder (kwic.png)."""

import argparse
import os
import pathlib
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(ROOT / "scripts"))
from sample_profile import sample_profile  # noqa: E402

WINE_RUN = ROOT / "scripts" / "wine-run.sh"
TIMEOUT = 120.0  # Wine on a loaded two-core machine starts slowly
DONE = "zanod: 検索を終了しました."
NO_PRINTER = ("zanod: プリンタがインストールされていないため、印刷プレビューを表示できません. "
              "プリンタを追加してから、もう一度お試しください.")


def windows_path(path):
    """The name Wine gives a path of this machine: drive Z: is the root."""
    return "Z:" + str(pathlib.Path(path).resolve()).replace("/", "\\")


def wait_for(test, what, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = test()
        if value:
            return value
        time.sleep(0.3)
    raise AssertionError(f"timed out waiting for {what}")


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout


def windows():
    """The visible top-level windows: (id, name, width, height)."""
    found = []
    for window in xdotool("search", "--onlyvisible", "--name", ".").split():
        geometry = dict(line.split("=", 1) for line in xdotool("getwindowgeometry", "--shell", window).split())
        width, height = int(geometry.get("WIDTH", 0)), int(geometry.get("HEIGHT", 0))
        if width > 1 and height > 1:
            found.append((window, xdotool("getwindowname", window).strip(), width, height))
    return found


def geometry(window):
    """(left, top, width, height) of a window on the screen."""
    values = dict(line.split("=", 1) for line in xdotool("getwindowgeometry", "--shell", window).split())
    return tuple(int(values[name]) for name in ("X", "Y", "WIDTH", "HEIGHT"))


def assert_centred_over(box, window):
    """The box's centre within the middle third of the window's (a system's rounding aside)."""
    bx, by, bw, bh = geometry(box)
    wx, wy, ww, wh = geometry(window)
    off = (abs(bx + bw / 2 - (wx + ww / 2)), abs(by + bh / 2 - (wy + wh / 2)))
    assert off[0] <= ww / 6 and off[1] <= wh / 6, f"the box at {(bx, by, bw, bh)} is not over the window at " \
                                                  f"{(wx, wy, ww, wh)}"


def keys(*names):
    for name in names:
        xdotool("key", "--clearmodifiers", name)
        time.sleep(0.2)


class Run:
    def __init__(self, args):
        self.args = args
        self.dir = pathlib.Path(tempfile.mkdtemp(prefix="zanod-windows-"))
        self.prefix = args.prefix or str(pathlib.Path(args.program).resolve().parent / "wine-prefix")
        data = pathlib.Path(args.data).resolve()
        profile = sample_profile(data=data)
        for path in (data / "variants" / "narrow.txt", data):
            profile = profile.replace(str(path).encode(), windows_path(path).encode())
        self.profile = self.dir / "zanod.ini"
        self.profile.write_bytes(profile)
        self.log = self.dir / "messages.log"
        self.env = dict(os.environ, LANG="ja_JP.UTF-8", LC_ALL="ja_JP.UTF-8",
                        ZANOD_PROFILE=windows_path(self.profile), ZANOD_MESSAGE_LOG=windows_path(self.log))

    def wine(self, program, *arguments):
        return [str(WINE_RUN), self.prefix, program, *arguments]

    def messages(self):
        return self.log.read_text(encoding="utf-8").splitlines() if self.log.exists() else []

    def screenshot(self, window, name):
        if self.args.artifacts:
            os.makedirs(self.args.artifacts, exist_ok=True)
            subprocess.run(["import", "-window", window, os.path.join(self.args.artifacts, name + ".png")],
                           check=False, capture_output=True)

    def expected_result(self):
        """The KWIC result of the same profile as the command line prints it."""
        cli = str(pathlib.Path(self.args.program).with_name("zanod-cli.exe"))
        run = subprocess.run(self.wine(cli, "kwic", "--profile", windows_path(self.profile), "--encoding", "cp932",
                                       windows_path(pathlib.Path(self.args.data) / "sample.db")),
                             env=self.env, capture_output=True, check=False)
        assert run.stdout.count(b"\r\n") > 3, f"zanod-cli.exe printed {run.stdout!r}, {run.stderr!r}"
        return run.stdout

    def stop_wineserver(self):
        subprocess.run(["wineserver", "-k"], env=dict(self.env, WINEPREFIX=self.prefix), check=False)

    def main(self):
        # A wineserver kept from an earlier run draws on the X server of that run.
        self.stop_wineserver()
        expected = self.expected_result()
        process = subprocess.Popen(self.wine(str(pathlib.Path(self.args.program).resolve())), env=self.env, cwd=self.dir,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            main, title = wait_for(lambda: next(((w, name) for w, name, width, _ in windows()
                                                 if name.endswith("zanod") and width >= 600), None), "the main window")
            # The framework's name of a new document in Japanese: the program's catalogs are loaded
            # from its resources.
            assert title == "無題 - zanod", title
            # Each search's box over the window, the second as the first.
            for search in (1, 2):
                xdotool("windowfocus", "--sync", main)
                keys("alt+s")  # the menu bar's entry "検索KWIC(&S)" is a command itself
                wait_for(lambda: len(self.messages()) == search, "the message box")
                assert self.messages() == [DONE] * search, self.messages()
                box = wait_for(lambda: next((w for w, _, width, _ in windows() if width < 600), None),
                               "the message box")
                assert_centred_over(box, main)
                xdotool("windowfocus", "--sync", box)
                keys("Return")
                wait_for(lambda: box not in [w for w, _, _, _ in windows()], "the message box to close")
            time.sleep(1)
            self.screenshot(main, "kwic")

            # Print preview with no printer installed (Wine's prefix has none) says so.
            xdotool("windowfocus", "--sync", main)
            keys("alt+f", "v")  # ファイル(&F) > 印刷ﾌﾟﾚﾋﾞｭｰ(&V)
            wait_for(lambda: len(self.messages()) == 3, "the message box of the print preview")
            assert self.messages()[2] == NO_PRINTER, self.messages()
            box = wait_for(lambda: next((w for w, _, width, _ in windows() if width < 800), None), "the message box")
            assert_centred_over(box, main)
            self.screenshot(box, "no-printer")
            xdotool("windowfocus", "--sync", box)
            keys("Return")
            wait_for(lambda: box not in [w for w, _, _, _ in windows()], "the message box to close")

            saved = self.dir / "result.txt"
            xdotool("windowfocus", "--sync", main)
            keys("alt+f", "a")  # ファイル(&F) > 名前を付けて保存(&A)...
            dialog = wait_for(lambda: next((w for w, _, _, _ in windows() if w != main), None), "the save dialog")
            xdotool("windowfocus", "--sync", dialog)
            time.sleep(1)
            xdotool("type", "--delay", "30", windows_path(saved))
            keys("Return")
            wait_for(lambda: saved.exists() and saved.stat().st_size >= len(expected), "the saved result")
            time.sleep(0.5)
            assert saved.read_bytes() == expected, "the saved result differs from zanod-cli.exe's"

            xdotool("windowfocus", "--sync", main)
            keys("alt+f", "x")  # ファイル(&F) > アプリケーションの終了(&X)
            status = process.wait(timeout=TIMEOUT)
            assert status == 0, f"exit status {status}"
            assert b"SearchPath=" + windows_path(self.args.data).encode() in self.profile.read_bytes()
        finally:
            if process.poll() is None:
                process.kill()
            self.stop_wineserver()
        print("window smoke test: passed")


def arguments():
    """The options of a window test: --program, --data, --prefix, --artifacts."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--prefix")
    parser.add_argument("--artifacts")
    return parser.parse_args()


def main():
    Run(arguments()).main()


if __name__ == "__main__":
    main()
