"""The user's guide in the real window: F1 and Help > 使い方 open a window with the guide that is
installed with the program (docs/help/zanod-guide.txt beside the build), read through the
accessibility layer, which Esc closes. Run under dbus-run-session and xvfb-run; see CMakeLists.txt."""

import pathlib
import sys
import unittest

from accessible import application
from desktop_window import DesktopWindow, main, wait_for, xdotool

ARGS = None
GUIDE_SIZE = (720, 560)  # its window's
GUIDE = pathlib.Path(__file__).resolve().parents[2] / "docs" / "help" / "zanod-guide.txt"


class HelpTest(unittest.TestCase):
    def test_f1_and_the_help_menu_open_the_guide(self):
        guide = GUIDE.read_text(encoding="utf-8")
        for how, keys in (("F1", ("F1",)), ("the menu", ("alt+h", "Return"))):
            with self.subTest(how=how):
                window = DesktopWindow(ARGS.program, b"[Zanod]\r\n", ("--embedding",), ARGS.artifacts)
                self.addCleanup(window.cleanup)
                app = application(window.process.pid)
                window.focus_main()
                window.keys(*keys)
                shown = wait_for(lambda: window.window_of_size(lambda w, h: (w, h) == GUIDE_SIZE), "the guide's window")
                text = wait_for(lambda: next((c for c in app.descendants() if c.role == "text" and
                                              c.text().startswith("zanod 使い方")), None), "the guide's text")
                self.assertEqual(text.text(), guide)
                window.screenshot(f"guide-{how}")
                xdotool("windowfocus", "--sync", shown)
                window.keys("Escape")
                window.wait_closed(shown)


if __name__ == "__main__":
    main(sys.modules[__name__])
