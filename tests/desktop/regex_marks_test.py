"""The amber marks of a regular expression's hits in the real window: made from the hits' own
places, they stand where a literal key's forms are marked. The pattern [国] (its variants 國 and
圀 join the class) finds the hits of the literal key 国 with its variant forms, in the same lines,
while no text of its header line stands in them: a GREP search and a KWIC search of each mark the
same pixels of the view, and so does a sort of the KWIC results. Run under xvfb-run; see
CMakeLists.txt."""

import pathlib
import sys
import unittest

from desktop_window import DesktopWindow, amber, main, screenshot_pixels, wait_for

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
from sample_profile import sample_profile  # noqa: E402

ARGS = None
BARS = 100  # the rows of the menu bar, the toolbar and the search bar, above the view
REGEX_OPTIONS = b"[Zanod Options]\r\nRegularExpression=1\r\n"
SELECTION = (0x1F, 0x5F, 0xC0)  # the view's selection


def regex_profile(profile, pattern):
    """The profile with the pattern as its key, a regular expression."""
    lines = [line for line in profile.split(b"\r\n") if line and not line.startswith(b"SearchString=")]
    return b"\r\n".join(lines + [b"SearchString=" + pattern.encode("cp932")]) + b"\r\n" + REGEX_OPTIONS


def marks(window):
    """The view's amber pixels, as (x, y) in the main window; none while some of its text shows
    as selected."""
    rows = screenshot_pixels(window.main)[BARS:-30]
    if any(pixel == SELECTION for row in rows for pixel in row):
        return frozenset()
    return frozenset((x, y + BARS) for y, row in enumerate(rows) for x, pixel in enumerate(row) if amber(pixel))


def selected(window):
    return any(pixel == SELECTION for row in screenshot_pixels(window.main)[BARS:-30] for pixel in row)


class RegexMarksTest(unittest.TestCase):
    def start(self, profile, keys):
        """A window of its own that has run the search the keys choose."""
        window = DesktopWindow(ARGS.program, profile, ("--embedding",), ARGS.artifacts)
        self.addCleanup(window.cleanup)
        window.focus_main()
        window.keys(*keys)
        window.answer_message_over(1)
        # Where the closing message box stood the view is drawn again once the box is gone. The
        # whole text selected after that is drawn with what was still to draw, and the selection
        # taken back then leaves the view whole, as the search left it, for the marks to be read.
        window.click_at(400, 500)  # the keyboard to the view, below its lines
        window.keys("ctrl+a")
        wait_for(lambda: selected(window), "the view's text selected")
        window.keys("ctrl+Home")
        return window

    def test_a_patterns_hits_are_marked_where_the_literal_keys_are(self):
        literal = sample_profile("国", ARGS.data)
        for what, keys in (("GREP", ("alt+g",)), ("KWIC", ("alt+s",))):
            with self.subTest(what):
                window = self.start(literal, keys)
                expected = [wait_for(lambda: marks(window), "the key's marks")]
                if what == "KWIC":
                    # Sorted by the left context, the lines move and their marks with them.
                    window.menu("o", "l")
                    expected.append(wait_for(lambda: (lambda now: now != expected[0] and now)(marks(window)),
                                             "the sorted result's marks"))
                self.assertEqual(window.close(), 0)

                window = self.start(regex_profile(literal, "[国]"), keys)
                wait_for(lambda: marks(window) == expected[0], f"the pattern's {what} hits marked as the key's")
                window.screenshot(f"regex-{what}")
                if what == "KWIC":
                    window.menu("o", "l")
                    wait_for(lambda: marks(window) == expected[1], "the sorted pattern's hits marked as the key's")
                self.assertEqual(window.close(), 0)


if __name__ == "__main__":
    main(sys.modules[__name__])
