"""The search bar's directory list in the real window: it opens when it gains the focus, and every
entry can be chosen by the mouse or by the arrow keys and Enter, "[..]" included, which is the
first entry, shown in the box whenever the list is filled. The step shows the chosen entry under
the new directory, alone on the screen. Run under xvfb-run; see CMakeLists.txt."""

import pathlib
import sys
import tempfile
import unittest

from desktop_window import DesktopWindow, main
from zanod_window import wait_for, window_geometry, xdotool

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
from sample_profile import sample_profile  # noqa: E402

ARGS = None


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
        """Clicks into the directory list's box, which gives it the keyboard and opens it."""
        y, first, last = wait_for(lambda: _found(window.search_bar_boxes), "the search bar")[2]
        window.focus_main()
        window.click_at((first + last) // 2, y)

    def test_every_entry_can_be_chosen_the_first_one_included(self):
        rows = 2  # "[..]" and the subdirectory b, in a

        def by_mouse(window, list_window, row):
            fields = window_geometry(list_window)
            xdotool("mousemove", "--window", list_window, str(int(fields["WIDTH"]) // 2),
                    str(int(fields["HEIGHT"]) * (2 * row + 1) // (2 * rows)))
            xdotool("click", "1")

        def by_keys(window, list_window, row):
            window.keys(*["Down"] * row, "Return")

        # How the entry is chosen, its row, and the step's message: the new directory as the
        # caption, the entry as the text.
        cases = [
            (by_mouse, 0, f"{self.root}: [..]"),
            (by_keys, 0, f"{self.root}: [..]"),
            (by_mouse, 1, f"{self.root}/a/b: [b]"),
            (by_keys, 1, f"{self.root}/a/b: [b]"),
        ]
        for choose, row, message in cases:
            with self.subTest(way=choose.__name__, row=row):
                window = self.start(self.root / "a")
                self.open_the_list(window)
                choose(window, wait_for(lambda: self.list_window(window), "the directory list"), row)
                window.wait_message(1)
                box = wait_for(lambda: next((w for w in window.others() if w != window.main and
                                             int(window_geometry(w)["Y"]) > 150), None), "the message box")
                # The list has closed: the box stands alone over the window.
                self.assertEqual(window.others(), {window.main, box})
                window.screenshot(f"directory-list-{choose.__name__}-{row}")
                window.answer_message_over(1)
                self.assertEqual(window.messages(), [message])
                self.assertEqual(window.toolkit_complaints(), [])
                window.cleanup()


def _found(find):
    try:
        return find()
    except AssertionError:
        return None


if __name__ == "__main__":
    main(sys.modules[__name__])
