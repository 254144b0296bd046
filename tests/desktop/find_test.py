"""FIND (the toolbar's FIND button) and the view's own find dialog (menu "検索FIND(&L)") on
a text in the real window: the occurrences one after another, the one wrap, the message, and
the find memory that the dialog starts afresh when it opens and steps through as FIND does; the
text found shown in the selection's colour while the dialog has the keyboard.
Run under xvfb-run; see CMakeLists.txt."""

import pathlib
import sys
import tempfile
import time
import unittest

from desktop_window import DesktopWindow, main, screenshot_pixels, wait_for

ARGS = None
NOT_FOUND = "検索FIND    : 見つかりません！"
TEXT = "学A\r\n学B\r\n学C\r\n学D\r\n"
SELECTION = (0x1F, 0x5F, 0xC0)  # the view's selection, with the keyboard or without


class FindTest(unittest.TestCase):
    def start(self):
        document = pathlib.Path(tempfile.mkdtemp()) / "doc.txt"
        document.write_bytes(TEXT.encode("cp932"))
        profile = b"[Zanod]\r\nSearchString=" + "学".encode("cp932") + b"\r\n"
        window = DesktopWindow(ARGS.program, profile, ("--embedding", str(document)), ARGS.artifacts)
        self.addCleanup(window.cleanup)
        window.focus_main()
        window.keys("F6", "Down", "Down")  # the caret in the view, at the start of the third line
        return window

    def find(self, window, mark):
        """FIND, and the mark on the occurrence it selected."""
        window.focus_main()
        window.click_tool("tool_find.xpm")
        self.mark(window, mark)

    def mark(self, window, mark):
        """The letter after the occurrence selected becomes the mark."""
        window.focus_main()
        window.keys("Right", "shift+Right")
        window.type(mark)

    def find_nothing(self, window, *covered):
        count = len(window.messages()) + 1
        window.focus_main()
        window.click_tool("tool_find.xpm")
        window.answer_message_over(count, *covered)
        self.assertEqual(window.messages()[-1], NOT_FOUND)

    def test_find_runs_to_the_end_wraps_once_up_to_where_it_began_then_says_so(self):
        window = self.start()
        for mark in "1234":
            self.find(window, mark)
        self.find_nothing(window)
        self.find_nothing(window)
        self.assertEqual(window.view_text().decode("cp932"), "学3\r\n学4\r\n学1\r\n学2\r\n")
        window.close()

    def test_the_find_dialog_starts_the_memory_afresh_when_it_opens(self):
        window = self.start()
        for mark in "1234":
            self.find(window, mark)
        self.find_nothing(window)
        dialog = window.open_window("the find dialog", "l")
        window.keys("Escape")
        window.wait_closed(dialog)
        # FIND begins again, from the caret after the second line.
        for mark in "5678":
            self.find(window, mark)
        self.find_nothing(window)
        self.assertEqual(window.view_text().decode("cp932"), "学7\r\n学8\r\n学5\r\n学6\r\n")
        window.close()

    def test_the_find_dialog_steps_through_the_text_and_wraps_once(self):
        window = self.start()
        dialog = window.open_window("the find dialog", "l")
        window.type("学")
        for _ in range(3):  # the third line, the fourth, the wrap to the first
            window.keys("Return")
            time.sleep(1.0)  # GTK takes the presses of a button within a quarter of a second as one
        window.keys("Escape")
        window.wait_closed(dialog)
        self.mark(window, "X")
        self.assertEqual(window.view_text().decode("cp932"), "学X\r\n学B\r\n学C\r\n学D\r\n")
        window.close()

    def test_the_text_found_shows_as_selected_while_the_dialog_has_the_keyboard(self):
        window = self.start()
        dialog = window.open_window("the find dialog", "l")
        window.type("学")
        window.keys("Return")
        # The selection's own colour, distinct from the hits' amber, in the view below the bars.
        selected = wait_for(lambda: [(x, y) for y, row in enumerate(screenshot_pixels(window.main)) if y > 100
                                     for x, pixel in enumerate(row) if pixel == SELECTION], "the selection shown")
        window.screenshot("find-dialog-selection")
        self.assertGreater(len(selected), 50)
        window.keys("Escape")
        window.wait_closed(dialog)
        window.close()


if __name__ == "__main__":
    main(sys.modules[__name__])
