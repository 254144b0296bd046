"""The search bar's directory list in the real window: it opens when it gains the focus, and every
entry can be chosen by the mouse or by the arrow keys and Enter, "[..]" included, which is the
first entry, shown in the box whenever the list is filled. The step shows the chosen entry under
the new directory, alone on the screen. A path typed into the box, or chosen through 参照... in
the system's folder chooser, becomes the search directory (one that is not there is refused with
a message); the list never opens by itself when the focus comes back to the box; Down and Up in
the closed box step from the entry it shows. Run under
xvfb-run; see CMakeLists.txt."""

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

    def assert_list_stays_closed(self, window):
        """The list is not open once the program has shown and closed a menu: anything that
        would open the list by itself, as the focus comes back, has been handled by then."""
        window.menu("f", "Escape")
        wait_for(lambda: window.others() == {window.main}, "the menu to close")
        self.assertIsNone(self.list_window(window))

    def choose_parent(self, window, count, directory):
        """Opens the list from the keyboard, chooses its first entry, "[..]", and checks that
        the step went from directory, the count-th message."""
        window.keys("alt+Down")
        wait_for(lambda: self.list_window(window), "the directory list")
        window.keys("Return")
        window.answer_message_over(count)
        self.assertEqual(window.messages()[-1], f"{directory.parent}: [..]")

    def test_a_typed_path_is_taken_and_checked_and_the_list_never_reopens_by_itself(self):
        window = self.start(self.root / "a")
        self.open_the_list(window)
        wait_for(lambda: self.list_window(window), "the directory list")
        window.keys("Escape")
        wait_for(lambda: self.list_window(window) is None, "the list to close")

        # A directory that is not there is refused with a message; the search directory stays.
        missing = self.root / "c"
        window.keys("ctrl+a")
        window.type(str(missing))
        window.keys("Return")
        window.answer_message_over(1)
        self.assertEqual(window.messages(), [f"zanod: ディレクトリを開けません：{missing}"])
        self.assert_list_stays_closed(window)

        # One that is there becomes the search directory at once, a separator at its end or not.
        window.focus_main()
        window.keys("ctrl+a")
        window.type(f"{self.root}/a/b/")
        window.keys("Return")
        self.choose_parent(window, 2, self.root / "a" / "b")
        # After the step's message box the list stays closed, and the step went from b to a.
        self.assert_list_stays_closed(window)
        self.assertEqual(window.toolkit_complaints(), [])

    def test_down_and_up_in_the_closed_list_move_from_the_entry_shown(self):
        (self.root / "a" / "b" / "c").mkdir()
        window = self.start(self.root / "a")
        self.open_the_list(window)
        wait_for(lambda: self.list_window(window), "the directory list")
        window.keys("Escape")
        wait_for(lambda: self.list_window(window) is None, "the list to close")
        # The box shows "[..]", the first entry: Up goes nowhere, Down enters b, the next one,
        # and in b Down enters c.
        window.keys("Up", "Down")
        window.answer_message_over(1)
        window.keys("Down")
        window.answer_message_over(2)
        self.assertEqual(window.messages(), [f"{self.root}/a/b: [b]", f"{self.root}/a/b/c: [c]"])
        self.assert_list_stays_closed(window)

    def test_the_folder_chooser_sets_the_search_directory(self):
        window = self.start(self.root)
        y, _, last = wait_for(lambda: _found(window.search_bar_boxes), "the search bar")[2]
        before = window.others()
        window.focus_main()
        window.click_at(last + 45, y)  # 参照..., right of the directory list
        chooser = window.new_window(before, "the folder chooser")
        xdotool("windowfocus", "--sync", chooser)
        window.keys("ctrl+l")
        window.type(f"{self.root}/a/b/")
        window.keys("Return")
        wait_for(lambda: chooser not in window.others(), "the folder chooser to close")
        window.focus_main()
        window.click_at(last - 10, y)
        wait_for(lambda: self.list_window(window), "the directory list")
        window.keys("Return")
        window.answer_message_over(1)
        self.assertEqual(window.messages(), [f"{self.root}/a: [..]"])


def _found(find):
    try:
        return find()
    except AssertionError:
        return None


if __name__ == "__main__":
    main(sys.modules[__name__])
