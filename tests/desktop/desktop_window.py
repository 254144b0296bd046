"""The real zanod window (tests/gui/zanod_window.py) with what the dialog, find, jump and print
tests add: the program's own dialogs found as new windows, their controls clicked where their
templates place them, the toolbar's buttons found by their pictures and dragged by the mouse,
and the text of the view read back through File > Save As."""

import argparse
import pathlib
import subprocess
import sys
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "gui"))

from zanod_window import ZanodWindow, wait_for, window_geometry, xdotool  # noqa: E402

RES = pathlib.Path(__file__).resolve().parent.parent.parent / "res"
MENU_BAR_TEXT = (4, 20)  # the rows of the main window that the menu bar's labels stand in


def read_xpm(path):
    """The pixels of an XPM picture: rows of (r, g, b), None where it is transparent."""
    text = path.read_text()
    strings = [part.split('"')[1] for part in text.split("\n") if part.startswith('"')]
    width, height, colours, per_pixel = (int(v) for v in strings[0].split()[:4])
    palette = {}
    for entry in strings[1:1 + colours]:
        key, value = entry[:per_pixel], entry[per_pixel:].split()[-1]
        palette[key] = None if value.lower() == "none" else tuple(int(value[i:i + 2], 16) for i in (1, 3, 5))
    rows = strings[1 + colours:1 + colours + height]
    return [[palette[row[i:i + per_pixel]] for i in range(0, width * per_pixel, per_pixel)] for row in rows]


def screenshot_pixels(window):
    """The window's pixels as rows of (r, g, b)."""
    ppm = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout
    fields = ppm.split(maxsplit=4)
    width, height = int(fields[1]), int(fields[2])
    data = fields[4]
    return [[tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
            for y in range(height)]


def amber(pixel):
    """Whether a pixel is of the view's amber marks of the hits (under black text)."""
    red, green, blue = pixel
    return red >= 245 and 190 <= green <= 240 and 100 <= blue <= 190


def find_picture(pixels, picture, top_rows=None, left_columns=None):
    """The top-left corner of the picture among the first rows (or the first columns) of the
    pixels, or None."""
    opaque = [(x, y, colour) for y, row in enumerate(picture) for x, colour in enumerate(row) if colour]
    height = len(picture)
    width = len(picture[0])
    for top in range(min(top_rows or len(pixels), len(pixels) - height)):
        for left in range(min(left_columns or len(pixels[0]), len(pixels[0]) - width)):
            if all(pixels[top + y][left + x] == colour for x, y, colour in opaque):
                return left, top
    return None


def label_columns(pixels, top, bottom, gap=8):
    """The runs of columns of pixels that hold ink between the rows top and bottom, as (first,
    last) pairs, left to right; runs less than gap columns apart are one. The ink is any colour
    other than the one at the right end of the row top."""
    background = pixels[top][-1]
    inked = [any(pixels[y][x] != background for y in range(top, bottom)) for x in range(len(pixels[0]))]
    runs = []
    for x, ink in enumerate(inked):
        if not ink:
            continue
        if runs and x - runs[-1][1] <= gap:
            runs[-1][1] = x
        else:
            runs.append([x, x])
    return [tuple(run) for run in runs]


class DesktopWindow(ZanodWindow):
    def __init__(self, *args, **options):
        super().__init__(*args, **options)
        self._tools = {}  # the toolbar buttons' centres by their pictures

    def others(self):
        return {w for w, _, _ in self.windows()}

    def open_window(self, what, *menu_keys):
        """Chooses a menu entry, waits for the window it opens and gives it the keyboard."""
        before = self.others()
        self.menu(*menu_keys)
        window = self.new_window(before, what, accept=lambda w: not self.is_menu(w))
        xdotool("windowfocus", "--sync", window)
        return window

    @staticmethod
    def is_menu(window):
        """The menu's popup shows first and closes once an entry is chosen."""
        types = subprocess.run(["xprop", "-id", window, "_NET_WM_WINDOW_TYPE"], capture_output=True, text=True)
        return "MENU" in types.stdout

    def wait_closed(self, window):
        wait_for(lambda: window not in self.others(), "the window to close")

    def size(self, window):
        return next((w, h) for win, w, h in self.windows() if win == window)

    def click_unit(self, window, template, x, y):
        """Clicks the point (x, y), in dialog units, of a dialog whose template is template
        (width, height) units."""
        width, height = self.size(window)
        xdotool("windowfocus", "--sync", window)
        xdotool("mousemove", "--window", window, str(round(x * width / template[0])),
                str(round(y * height / template[1])))
        xdotool("click", "1")

    def search_bar_boxes(self):
        """Where the search bar's white text boxes are in the main window, left to right: the
        key, the file field and the directory list, each as the row through them and its first
        and last column."""
        white = (255, 255, 255)
        for y, row in enumerate(screenshot_pixels(self.main)):
            runs, start = [], None
            for x, colour in enumerate(row + [None]):
                if colour == white and start is None:
                    start = x
                elif colour != white and start is not None:
                    if x - start >= 30:
                        runs.append((y, start, x - 1))
                    start = None
            if len(runs) == 3:
                return runs
        raise AssertionError("no search bar with three boxes")

    def click_at(self, x, y):
        """Clicks the point (x, y) of the main window."""
        xdotool("mousemove", "--window", self.main, str(x), str(y))
        xdotool("click", "1")

    def glide_to(self, x, y):
        """Moves the pointer to the point (x, y) of the main window a few pixels at a time, as a
        hand does."""
        location = dict(item.split(":") for item in xdotool("getmouselocation").split()[:2])
        x0, y0 = self.origin(self.main)
        start_x, start_y = int(location["x"]) - x0, int(location["y"]) - y0
        steps = max(1, max(abs(x - start_x), abs(y - start_y)) // 4)
        for step in range(1, steps + 1):
            xdotool("mousemove", "--window", self.main, str(start_x + (x - start_x) * step // steps),
                    str(start_y + (y - start_y) * step // steps))

    def click_tool(self, picture_name):
        """Clicks the toolbar button that shows res/picture_name."""
        if picture_name not in self._tools:
            picture = read_xpm(RES / picture_name)
            corner = wait_for(lambda: find_picture(screenshot_pixels(self.main), picture, 80),
                              f"the toolbar button {picture_name}")
            self._tools[picture_name] = (corner[0] + len(picture[0]) // 2, corner[1] + len(picture) // 2)
        x, y = self._tools[picture_name]
        xdotool("mousemove", "--window", self.main, str(x), str(y))
        xdotool("click", "1")

    def menu_bar_entries(self, count, blank_after):
        """The centres (x, y) of the menu bar's count entries in the main window, found by their
        labels once it shows them all; the entry with empty text, which shows none, lies right
        after the entry blank_after."""
        labels = wait_for(lambda: (lambda found: len(found) == count - 1 and found)(
            label_columns(screenshot_pixels(self.main), *MENU_BAR_TEXT)), "the menu bar's labels")
        centres = [(first + last) // 2 for first, last in labels]
        blank = (labels[blank_after][1] + labels[blank_after + 1][0]) // 2
        centres.insert(blank_after + 1, blank)
        y = sum(MENU_BAR_TEXT) // 2
        return [(x, y) for x in centres]

    @staticmethod
    def origin(window):
        """Where the window's top-left corner is on the screen."""
        fields = window_geometry(window)
        return int(fields["X"]), int(fields["Y"])

    def drag(self, start_window, start, end_window, end):
        """Presses the left button at start, a point of start_window, and moves it, as a slow
        hand does, to end, a point of end_window, where it lets go. A floating toolbar's window
        docks only when it moves by a few pixels at a time."""
        (sx, sy), (ex, ey) = self.origin(start_window), self.origin(end_window)
        x0, y0, x1, y1 = sx + start[0], sy + start[1], ex + end[0], ey + end[1]
        steps = max(1, max(abs(x1 - x0), abs(y1 - y0)) // 3)
        xdotool("mousemove", str(x0), str(y0))
        xdotool("mousedown", "1")
        for step in range(1, steps + 1):
            xdotool("mousemove", str(x0 + (x1 - x0) * step // steps), str(y0 + (y1 - y0) * step // steps))
            time.sleep(0.01)
        # A busy program takes several moves as one long one; a few short ones at the end, each
        # given time, come through as they are.
        for dx in (1, 0, 1, 0):
            xdotool("mousemove", str(x1 + dx), str(y1))
            time.sleep(0.1)
        xdotool("mouseup", "1")

    def answer_message_over(self, count, *covered):
        """Waits for the count-th message box, which stands over the main window and the
        covered windows, and presses its OK button by the keyboard."""
        self.wait_message(count)
        box = wait_for(lambda: next((w for w in self.others() if w != self.main and w not in covered), None),
                       "the message box")
        xdotool("windowfocus", "--sync", box)
        self.keys("Return")
        self.wait_closed(box)

    def profile_value(self, key):
        """The value of the key in the profile as the program left it, or None."""
        for line in self.profile.read_bytes().split(b"\r\n"):
            if line.startswith(key.encode() + b"="):
                return line.split(b"=", 1)[1].decode("cp932")
        return None

    def view_text(self):
        """The view's text, saved through File > Save As, as the program wrote it (CP932)."""
        saved = self.dir / f"view-{len(list(self.dir.glob('view-*')))}.txt"
        self.save_as(saved)
        return saved.read_bytes()


def main(module):
    """Runs the tests of a module with the paths of the programs and the sample data given on
    the command line, in its ARGS."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--cli", required=True)
    parser.add_argument("--data", required=True, type=pathlib.Path)
    parser.add_argument("--artifacts")
    parser.add_argument("--shared", type=pathlib.Path, help="the shared corpus and cases")
    module.ARGS, rest = parser.parse_known_args()
    unittest.main(module=module, argv=[sys.argv[0], *rest])
