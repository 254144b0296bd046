"""The first screen of a start in the real window: the empty view shows what to do, with the
sample's path, in a box of its own colour that is no part of the view's text; the first result
takes its place. Run under xvfb-run; see CMakeLists.txt."""

import pathlib
import sys
import unittest

from desktop_window import DesktopWindow, main, screenshot_pixels, wait_for

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
from sample_profile import sample_profile  # noqa: E402

ARGS = None
HINT_BACKGROUND = (0xF4, 0xF1, 0xE4)


def hint_pixels(window):
    return sum(row.count(HINT_BACKGROUND) for row in screenshot_pixels(window.main)[100:])


class FirstScreenTest(unittest.TestCase):
    def test_the_empty_view_says_what_to_do_until_the_first_result(self):
        window = DesktopWindow(ARGS.program, sample_profile("学", ARGS.data), ("--embedding",), ARGS.artifacts)
        self.addCleanup(window.cleanup)
        wait_for(lambda: hint_pixels(window) > 1000, "the hint in the view")
        window.screenshot("first-screen")
        self.assertEqual(window.view_text(), b"")

        window.focus_main()
        window.keys("alt+s")
        window.answer_message_over(1)
        self.assertTrue(window.view_text().startswith("検索キー：".encode("cp932")))
        wait_for(lambda: hint_pixels(window) == 0, "the hint to go")
        self.assertEqual(window.close(), 0)


if __name__ == "__main__":
    main(sys.modules[__name__])
