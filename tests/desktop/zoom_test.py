"""The view's zoom in the real window: Ctrl+plus and Ctrl with the wheel make the KWIC result's
face larger or smaller, its key column where the lines put it (the hits' amber marks start at
the same places); the zoom is kept in the profile for the next start, and Ctrl+0 puts
the face back. Run under xvfb-run; see CMakeLists.txt."""

import pathlib
import sys
import unittest

from desktop_window import DesktopWindow, amber, main, screenshot_pixels, wait_for, xdotool

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
from sample_profile import sample_profile  # noqa: E402

ARGS = None
BARS = 100  # the rows of the menu bar, the toolbar and the search bar, above the view


def mark_starts(window):
    """The columns where the amber marks of the view's lines begin, left to right, a few pixels
    apart (its outline and its fill) taken as one: a line whose location holds half-width digits is shorter by their half
    cells, so the sample's lines have their key column in two places, as the result's text has."""
    firsts = sorted({next(x for x, pixel in enumerate(row) if amber(pixel))
                     for row in screenshot_pixels(window.main)[BARS:-30] if any(amber(pixel) for pixel in row)})
    return [x for i, x in enumerate(firsts) if i == 0 or x - firsts[i - 1] > 8]


class ZoomTest(unittest.TestCase):
    def search(self, window):
        window.focus_main()
        window.keys("alt+s")
        window.answer_message_over(1)
        return wait_for(lambda: mark_starts(window), "the marks")

    def test_the_face_grows_and_shrinks_the_columns_stay_and_the_zoom_is_kept(self):
        window = DesktopWindow(ARGS.program, sample_profile("国", ARGS.data), ("--embedding",), ARGS.artifacts)
        self.addCleanup(window.cleanup)
        plain = self.search(window)
        self.assertEqual(len(plain), 2, plain)

        window.click_at(400, 400)  # the keyboard to the view
        window.keys("ctrl+plus", "ctrl+plus")
        larger = wait_for(lambda: (lambda starts: starts and starts[0] > plain[0] and starts)(mark_starts(window)),
                          "the larger face")
        self.assertEqual(len(larger), 2, larger)
        window.screenshot("zoomed")

        # Ctrl with the wheel turned towards the user: a point smaller.
        xdotool("mousemove", "--window", window.main, "400", "400")
        xdotool("keydown", "ctrl")
        xdotool("click", "5")
        xdotool("keyup", "ctrl")
        smaller = wait_for(lambda: (lambda starts: starts and plain[0] < starts[0] < larger[0] and starts)(
            mark_starts(window)), "a smaller face")
        self.assertEqual(window.close(), 0)
        self.assertEqual(window.profile_value("ViewZoom"), "1")

        again = DesktopWindow(ARGS.program, window.profile, ("--embedding",), ARGS.artifacts)
        self.addCleanup(again.cleanup)
        self.assertEqual(self.search(again)[0], smaller[0])
        again.click_at(400, 400)
        again.keys("ctrl+0")
        wait_for(lambda: mark_starts(again)[:1] == plain[:1], "the face back as it was")
        self.assertEqual(again.close(), 0)


if __name__ == "__main__":
    main(sys.modules[__name__])
