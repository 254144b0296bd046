"""The hit in its record in the real window: Enter or a double-click on a GREP hit line of the
result opens a window of its own with that hit's line from the file, the match selected; the
result is left as it was. What the record window holds is copied and pasted into the key box,
whose text the accessibility layer reads. Run under dbus-run-session and xvfb-run; see
CMakeLists.txt."""

import subprocess
import sys
import unittest

from accessible import application, control_panel
from desktop_window import DesktopWindow, main, screenshot_pixels
from desktop_window import wait_for, xdotool
from zanod_window import window_title

ARGS = None
KEY = "極楽"
WORK = "kumonoito_92_ruby_164.txt"


class HitRecordTest(unittest.TestCase):
    def test_enter_and_a_double_click_on_a_hit_line_show_the_hit_in_its_record(self):
        corpus = ARGS.shared / "corpus"
        profile = b"\r\n".join([b"[Zanod]", b"FilePattern=" + WORK.encode(), b"SearchPath=" + str(corpus).encode(),
                                b"SearchString=" + KEY.encode("cp932"),
                                b"ItaijiPath=" + str(corpus / "itaiji.txt").encode()]) + b"\r\n"
        cli = subprocess.run([ARGS.cli, "grep", "--encoding", "utf-8", "--dir", str(corpus), "--variants",
                              str(corpus / "itaiji.txt"), "--key", KEY, WORK], capture_output=True, check=True).stdout
        hit_lines = [line for line in cli.decode().split("\r\n") if line.startswith("[Line#")]
        window = DesktopWindow(ARGS.program, profile, ("--embedding",), ARGS.artifacts)
        self.addCleanup(window.cleanup)
        bar = control_panel(application(window.process.pid), "検索語")
        key = next(c for c in bar.children() if c.role == "text")
        window.focus_main()
        window.keys("alt+g")
        window.answer_message_over(1)
        result = window.view_text()

        def copied_into_the_key_box(record, keys):
            """What the record window copies with keys, as the key box shows it pasted."""
            xdotool("windowfocus", "--sync", record)
            window.keys(*keys)
            window.focus_main()
            x, y, width, height = key.rect
            xdotool("mousemove", str(x + width // 2), str(y + height // 2))
            xdotool("click", "1")
            window.keys("ctrl+a", "BackSpace")
            wait_for(lambda: key.text() == "", "the key box to be emptied")
            window.keys("ctrl+v")
            return wait_for(lambda: key.text(), "the pasted text")

        def check_record(record, hit):
            # There is no window manager: the new window opens at the screen's corner, over the
            # search bar, and is moved out of the way.
            xdotool("windowmove", "--sync", record, "600", "400")
            number = hit_lines[hit][len("[Line#"):len("[Line#000000-000000")]
            self.assertEqual(window_title(record), f"{corpus / WORK} [Line#{number}] - zanod")
            self.assertEqual(copied_into_the_key_box(record, ["ctrl+c"]), KEY)  # the match is selected
            line = hit_lines[hit][len("[Line#000000-000000] "):]
            self.assertEqual(copied_into_the_key_box(record, ["ctrl+a", "ctrl+c"]), line)
            xdotool("windowfocus", "--sync", record)
            window.keys("Escape")
            window.wait_closed(record)

        # Enter on the first hit's line: the key's two header lines, a blank one and the file's
        # line come before it.
        before = window.others()
        self.click_view(window, bar)
        window.keys("ctrl+Home", "Down", "Down", "Down", "Down", "Return")
        record = window.new_window(before, "the record window")
        window.screenshot("hit-record")
        check_record(record, 0)

        # A double-click on the same line, the fourth row of ink of the view (the blank line
        # has none).
        before = window.others()
        self.click_view(window, bar)
        window.keys("ctrl+Home")
        first, last = wait_for(lambda: (lambda rows: len(rows) > 3 and rows[3])(self.view_rows(window, bar)),
                               "the view's rows of text")
        xdotool("mousemove", "--window", window.main, "40", str((first + last) // 2))
        xdotool("click", "--repeat", "2", "--delay", "80", "1")
        record = window.new_window(before, "the record window")
        check_record(record, 0)

        # The result is untouched by what was shown.
        self.assertEqual(window.view_text(), result)
        self.assertEqual(window.close(), 0)

    @staticmethod
    def view_rows(window, bar):
        """The rows of text in the view, top to bottom, as (first, last) pixel rows of the main
        window: the view lies below the search bar, near white, its text dark."""
        pixels = screenshot_pixels(window.main)
        _, window_top = window.origin(window.main)
        _, y, _, height = bar.rect
        top = y + height - window_top
        bands, start = [], None
        for y in range(top, len(pixels) - 40):
            ink = any(sum(pixel) < 3 * 128 for pixel in pixels[y][8:400])
            if ink and start is None:
                start = y
            elif not ink and start is not None:
                bands.append((start, y))
                start = None
        return bands

    def click_view(self, window, bar):
        first, last = self.view_rows(window, bar)[0]
        xdotool("mousemove", "--window", window.main, "40", str((first + last) // 2))
        xdotool("click", "1")


if __name__ == "__main__":
    main(sys.modules[__name__])
