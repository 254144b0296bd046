"""Drives the real zanod window under an X server (xvfb-run) as a user would, with xdotool.

There is no window manager: windows are found by the program's process id and by their size,
since their titles are not Latin-1. The message boxes are real; what they said is read back from
the program's message log ($ZANOD_MESSAGE_LOG)."""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

TIMEOUT = 120.0  # seconds; a slow machine only waits longer, no test depends on speed


# Where a wait that timed out leaves a picture of the screen (set by the window with artifacts).
_timeout_pictures = None


def wait_for(condition, what, timeout=TIMEOUT, picture=True):
    """The first true value of condition, asked every 0.1 s; a wait that times out fails, leaving
    a picture of the screen unless it is a try that may fail (picture=False)."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    message = f"timed out waiting for {what}"
    if _timeout_pictures and picture:
        os.makedirs(_timeout_pictures, exist_ok=True)
        shot = os.path.join(_timeout_pictures, f"timed-out-{os.getpid()}-{time.time_ns()}.png")
        subprocess.run(["import", "-window", "root", shot], check=False, capture_output=True)
        message += f" (the screen: {shot})"
    raise AssertionError(message)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


def window_geometry(window):
    """The window's X, Y, WIDTH and HEIGHT as xdotool reports them; none for a window gone."""
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                              capture_output=True, text=True).stdout
    return dict(item.split("=", 1) for item in geometry.split() if "=" in item)


_bound_characters = set()


def bind_characters(text):
    """Gives each character of text that the keymap lacks a spare key of its own, for the rest of
    the test. xdotool binds such a character to a scratch key only while it presses it; a busy
    program that looks the key up after that binding is undone reads no character at all."""
    missing = sorted({c for c in text if ord(c) > 0x7e} - _bound_characters)
    if not missing:
        return
    table = subprocess.run(["xmodmap", "-pke"], check=True, capture_output=True, text=True).stdout
    spare = [line.split()[1] for line in table.splitlines() if line.strip().endswith("=")]
    if len(spare) < len(missing):
        raise AssertionError("the keymap has no spare keys left for " + "".join(missing))
    subprocess.run(["xmodmap", *(arg for code, c in zip(reversed(spare), missing)
                                 for arg in ("-e", f"keycode {code} = U{ord(c):04X}"))],
                   check=True, capture_output=True)
    _bound_characters.update(missing)


def _quietly(attempt):
    try:
        return attempt()
    except AssertionError:
        return False


def window_title(window):
    """The window's title as UTF-8 text (_NET_WM_NAME); None while it has none."""
    shown = subprocess.run(["xprop", "-id", window, "-notype", "_NET_WM_NAME"], capture_output=True, text=True)
    _, _, value = shown.stdout.partition(" = ")
    return value.strip().strip('"') or None


class ZanodWindow:
    def __init__(self, program, profile, args=(), artifacts=None, files=None, environment=None):
        """Starts the program in a folder of its own, which holds the files (name: bytes) given
        and the profile: given as bytes, or as the path of a profile another window uses.
        environment holds variables it gets besides the test's own."""
        self.dir = pathlib.Path(tempfile.mkdtemp(prefix="zanod-gui-"))
        if isinstance(profile, pathlib.Path):
            self.profile = profile
        else:
            self.profile = self.dir / "zanod.ini"
            self.profile.write_bytes(profile)
        for name, data in (files or {}).items():
            (self.dir / name).write_bytes(data)
        self.log = self.dir / "messages.log"
        self.artifacts = artifacts
        if artifacts:
            global _timeout_pictures
            _timeout_pictures = artifacts
        env = dict(os.environ, **(environment or {}), ZANOD_PROFILE=str(self.profile),
                   ZANOD_MESSAGE_LOG=str(self.log))
        # What the program and its toolkit write on their error stream, kept to be read back.
        self.errors = self.dir / "stderr.log"
        with open(self.errors, "wb") as errors:
            self.process = subprocess.Popen([program, *args], env=env, cwd=self.dir, stderr=errors)
        try:
            self.main = wait_for(lambda: self.window_of_size(lambda w, h: w >= 600), "the main window")
        except AssertionError:
            self.report_start_failure()
            raise

    def report_start_failure(self):
        """Says on stderr what the program was doing when its main window did not come: whether
        it still runs, the windows it has, mapped or not, and where each of its threads is."""
        print(f"--- the program (pid {self.process.pid}) has no main window; exit status "
              f"{self.process.poll()}", file=sys.stderr)
        listing = subprocess.run(["xdotool", "search", "--pid", str(self.process.pid)],
                                 capture_output=True, text=True).stdout.split()
        for window in listing:
            print(window, window_geometry(window), file=sys.stderr)
        if self.process.poll() is None and shutil.which("gdb"):
            subprocess.run(["gdb", "-batch", "-p", str(self.process.pid), "-ex", "thread apply all bt"],
                           stdout=sys.stderr, stderr=subprocess.DEVNULL, timeout=60)
        print(self.errors.read_text(errors="replace"), file=sys.stderr)

    # --- windows

    def windows(self):
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                                capture_output=True, text=True)
        found = []
        for line in result.stdout.split():
            fields = window_geometry(line)
            if "WIDTH" in fields:
                found.append((line, int(fields["WIDTH"]), int(fields["HEIGHT"])))
        return found

    def window_of_size(self, test):
        for window, width, height in self.windows():
            if test(width, height):
                return window
        return None

    def splash(self):
        return self.window_of_size(lambda w, h: (w, h) == (589, 349))

    def focus_main(self):
        xdotool("windowfocus", "--sync", self.main)

    def window_name(self, window):
        return xdotool("getwindowname", window).strip()

    # --- input

    def keys(self, *names):
        for name in names:
            xdotool("key", "--clearmodifiers", name)

    def type(self, text):
        bind_characters(text)
        xdotool("type", "--delay", "50", text)

    # --- what the user saw

    def messages(self):
        if not self.log.exists():
            return []
        return self.log.read_text(encoding="utf-8").splitlines()

    def toolkit_complaints(self):
        """The warnings and critical messages that GTK, GDK and GLib wrote so far."""
        text = self.errors.read_text(encoding="utf-8", errors="replace")
        return [line for line in text.splitlines() if "-WARNING **" in line or "-CRITICAL **" in line]

    def wait_message(self, count):
        return wait_for(lambda: len(self.messages()) >= count and self.messages(), f"message {count}")

    def answer_message(self, count):
        """Waits for the count-th message box and presses its OK button by the keyboard."""
        self.wait_message(count)
        box = wait_for(lambda: self.window_of_size(lambda w, h: w < 600 and (w, h) != (589, 349)),
                       "the message box")
        xdotool("windowfocus", "--sync", box)
        self.keys("Return")
        wait_for(lambda: box not in [w for w, _, _ in self.windows()], "the message box to close")

    def new_window(self, before, what, accept=lambda window: True):
        """Waits for a window not among before that accept takes. The main window is never the
        new one, even when a look at it failed while before was listed (its geometry asked while
        a dialog closed, under load)."""
        return wait_for(lambda: next((w for w, _, _ in self.windows() if w not in before and w != self.main
                                      and accept(w)), None), what)

    def menu(self, mnemonic, *keys):
        """Opens a menu by its mnemonic, waits for its popup, then presses the keys."""
        self.focus_main()
        before = {w for w, _, _ in self.windows()}
        self.keys("alt+" + mnemonic)
        self.new_window(before, "the menu")
        self.keys(*keys)

    def title(self):
        return window_title(self.main)

    def save_as(self, path, ask=("f", "a")):
        """File > Save As (or the menu keys ask), the path typed into the file chooser."""
        before = {w for w, _, _ in self.windows()}
        self.menu(*ask)
        chooser = self.new_window(before | {w for w, width, _ in self.windows() if width < 300},
                                  "the file chooser")
        # The chooser may not have its name box ready when it maps: type again until it takes.
        def typed():
            xdotool("windowfocus", "--sync", chooser)
            self.keys("ctrl+a")
            self.type(str(path))
            self.keys("Return")
            return wait_for(lambda: pathlib.Path(path).exists(), "the file", timeout=10.0, picture=False) \
                if chooser in [w for w, _, _ in self.windows()] else pathlib.Path(path).exists()
        wait_for(lambda: _quietly(typed), f"{path} to be written")
        wait_for(lambda: chooser not in [w for w, _, _ in self.windows()], "the file chooser to close")

    def screenshot(self, name):
        if self.artifacts:
            os.makedirs(self.artifacts, exist_ok=True)
            subprocess.run(["import", "-window", "root", os.path.join(self.artifacts, name + ".png")],
                           check=False, capture_output=True)

    def close(self):
        """File > Exit; returns the exit status."""
        self.menu("f", "x")
        return self.process.wait(timeout=TIMEOUT)

    def cleanup(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        # The test's own output shows what the program wrote, a sanitizer's report above all.
        if self.errors.exists():
            sys.stderr.write(self.errors.read_text(encoding="utf-8", errors="replace"))
        shutil.rmtree(self.dir, ignore_errors=True)
