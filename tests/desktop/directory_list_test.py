"""The search bar's directory list in the real window: it opens when it gains the focus, and every
entry can be chosen by the mouse or by the arrow keys and Enter, "[..]" included, which is the
first entry, shown in the box after every step. Each step shows the chosen entry under the new
directory, alone on the screen. Run under xvfb-run; see CMakeLists.txt."""

import pathlib
import sys
import tempfile
import unittest

from desktop_window import DesktopWindow, main
from zanod_window import wait_for, window_geometry, xdotool

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
from sample_profile import sample_profile  # noqa: E402

ARGS = None
BUTTON_HALF = 12  # from the end of a combo box's text to the middle of its button, in pixels


class DirectoryListTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = pathlib.Path(folder.name)
        (self.root / "a" / "b").mkdir(parents=True)

    def start(self, directory):
        profile = sample_profile("", ARGS.data).replace(b"SearchPath=" + str(ARGS.data).encode(),
                                                       b"SearchPath=" + str(directory).encode())
        window = DesktopWindow(ARGS.program, profile, ("--embedding",), ARGS.artifacts)
        self.addCleanup(window.cleanup)
        return window

    @staticmethod
    def list_window(window):
        """The directory list's window when it is open: it drops down below the search bar. (GTK
        keeps a small window of its own out of the screen's sight at times.)"""
        def dropped(w):
            fields = window_geometry(w)
            return "Y" in fields and 60 < int(fields["Y"]) < 150 and int(fields["X"]) >= 0
        return next((w for w in window.others() if w != window.main and dropped(w)), None)

    def open_the_list(self, window):
        """Clicks into the directory list's box, which gives it the keyboard and opens it; gives
        the point of the box's button, which opens it again."""
        y, first, last = wait_for(lambda: _found(window.search_bar_boxes), "the search bar")[2]
        window.click_at((first + last) // 2, y)
        return last + BUTTON_HALF, y

    def step(self, window, count, choose):
        """Chooses an entry of the open list with choose(list window), waits for the step's
        message box, the count-th message, and answers it; while it is open the list has closed."""
        choose(wait_for(lambda: self.list_window(window), "the directory list"))
        window.wait_message(count)
        box = wait_for(lambda: next((w for w in window.others() if w != window.main and
                                     int(window_geometry(w)["Y"]) > 150), None), "the message box")
        self.assertEqual(window.others(), {window.main, box})
        window.answer_message_over(count)

    def test_every_entry_can_be_chosen_the_first_one_included(self):
        rows = 2  # "[..]" and one subdirectory in each directory below

        def by_mouse(row):
            def choose(list_window):
                fields = window_geometry(list_window)
                xdotool("mousemove", "--window", list_window, str(int(fields["WIDTH"]) // 2),
                        str(int(fields["HEIGHT"]) * (2 * row + 1) // (2 * rows)))
                xdotool("click", "1")
            return choose

        def by_keys(row):
            return lambda list_window: window.keys(*["Down"] * row, "Return")

        for name, way in (("mouse", by_mouse), ("keyboard", by_keys)):
            with self.subTest(name):
                window = self.start(self.root / "a" / "b")
                button = self.open_the_list(window)
                self.step(window, 1, way(0))  # "[..]", up to a
                window.click_at(*button)
                self.step(window, 2, way(0))  # "[..]" again, the first entry after the step
                window.click_at(*button)
                self.step(window, 3, way(1))  # "[a]"
                window.screenshot(f"directory-list-{name}")
                self.assertEqual(window.messages(), [f"{self.root}/a: [..]", f"{self.root}: [..]",
                                                     f"{self.root}/a: [a]"])
                self.assertEqual(window.toolkit_complaints(), [])


def _found(find):
    try:
        return find()
    except AssertionError:
        return None


if __name__ == "__main__":
    main(sys.modules[__name__])
