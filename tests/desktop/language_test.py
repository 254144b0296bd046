"""The toolkit's own dialogs in the desktop's language: on a Japanese desktop (the window tests
run in ja_JP.UTF-8) the dialogs that wxWidgets and GTK make for the program carry their Japanese
texts, here their titles, read from the window. Run under xvfb-run; see CMakeLists.txt."""

import sys
import unittest

from desktop_window import DesktopWindow, main
from zanod_window import wait_for, window_title

ARGS = None


class LanguageTest(unittest.TestCase):
    def test_the_toolkits_dialogs_are_in_japanese(self):
        # Each: the File menu's entry that opens the dialog, and the dialog's title.
        cases = [
            ("r", "ページの設定"),  # ﾌﾟﾘﾝﾀの設定: the page set-up, titled by wxWidgets
            ("p", "印刷"),          # 印刷: GTK's print dialog
        ]
        window = DesktopWindow(ARGS.program, b"[Zanod]\r\n", ("--embedding",), ARGS.artifacts)
        self.addCleanup(window.cleanup)
        for entry, title in cases:
            with self.subTest(entry=entry):
                dialog = window.open_window("the dialog", "f", entry)
                shown = wait_for(lambda: window_title(dialog), "the dialog's title")
                window.keys("Escape")
                window.wait_closed(dialog)
                self.assertEqual(shown, title)
        self.assertEqual(window.close(), 0)


if __name__ == "__main__":
    main(sys.modules[__name__])
