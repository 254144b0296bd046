"""The menu bar's entries that are commands themselves (検索KWIC(&S), 検索FIND(&L), the entry with
empty text, 検索GREP(&G), 検索語CLIP(&R)) in the real window: the pointer passing over them while
another menu is open, and the arrow keys moving across the bar, only highlight them; a click,
the mnemonic or Enter runs them. The clipboard holds a word other than the key, so that a CLIP
run by mistake shows in the key box, which the next KWIC search reads into the profile's
SearchString. Run under xvfb-run; see CMakeLists.txt."""

import pathlib
import sys
import unittest

from desktop_window import MENU_BAR_TEXT, DesktopWindow, label_columns, main, screenshot_pixels
from zanod_window import wait_for

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
from sample_profile import sample_profile  # noqa: E402

ARGS = None
KEY = "学"
CLIPPED = "國"  # on the clipboard
FINISHED = "zanod: 検索を終了しました."
ENTRIES = ["ﾌｧｲﾙ", "検索KWIC", "検索FIND", "", "検索GREP", "ジャンプ", "検索語CLIP", "編集", "表示", "並べ替え", "検索環境",
           "ﾍﾙﾌﾟ"]
FILE, KWIC, BLANK, GREP, CLIP = (ENTRIES.index(label) for label in ("ﾌｧｲﾙ", "検索KWIC", "", "検索GREP", "検索語CLIP"))
HALF_ENTRY = 10  # pixels each side of an entry's centre that surely belong to it


class MenuBarTest(unittest.TestCase):
    def start(self):
        """The window on the sample with KEY in the key box and CLIPPED on the clipboard, and
        the centres of the menu bar's entries."""
        window = DesktopWindow(ARGS.program, sample_profile(KEY, ARGS.data), ("--embedding",), ARGS.artifacts)
        self.addCleanup(window.cleanup)
        window.focus_main()
        # The key box has the keyboard when the window opens: a word typed after the key is cut.
        window.keys("End")
        window.type(CLIPPED)
        window.keys("shift+Left", "ctrl+x")
        entries = window.menu_bar_entries(len(ENTRIES), blank_after=BLANK - 1)
        return window, entries

    def test_a_first_start_shows_every_entry_whole(self):
        window = DesktopWindow(ARGS.program, b"[Zanod]\r\n", ("--embedding",), ARGS.artifacts)
        self.addCleanup(window.cleanup)
        labels = wait_for(lambda: (lambda found: len(found) == len(ENTRIES) - 1 and found)(
            label_columns(screenshot_pixels(window.main), *MENU_BAR_TEXT)), "the menu bar's labels")
        width, _ = window.size(window.main)
        # The last label, ﾍﾙﾌﾟ(H), ends inside the window with its entry's room after it.
        self.assertLess(labels[-1][1] + HALF_ENTRY, width)
        self.assertEqual(window.close(), 0)

    def entry_look(self, window, entries, index):
        x, _ = entries[index]
        pixels = screenshot_pixels(window.main)
        return [row[x - HALF_ENTRY:x + HALF_ENTRY] for row in pixels[:2 * entries[index][1]]]

    def wait_highlighted(self, window, entries, index, plain):
        wait_for(lambda: self.entry_look(window, entries, index) != plain[index],
                 f"the entry {ENTRIES[index] or '(empty)'} to be highlighted")

    def answer_boxes(self, window, count):
        """Answers the count message boxes of a command; while each is open no other window, a
        popup of the menu bar above all, stands beside it."""
        for number in range(1, count + 1):
            window.wait_message(number)
            box = wait_for(lambda: next((w for w in window.others() if w != window.main), None), "the message box")
            self.assertEqual(window.others(), {window.main, box})
            window.answer_message_over(number)

    def kwic_reads_the_key_box(self, window, messages_before):
        """A KWIC search by the mnemonic; then the profile's SearchString shows what the key box
        held."""
        window.focus_main()
        window.keys("alt+s")
        self.answer_boxes(window, 1)
        self.assertEqual(window.messages(), messages_before + [FINISHED])
        self.assertEqual(window.close(), 0)
        return window.profile_value("SearchString")

    def test_passing_over_the_command_entries_only_highlights_them(self):
        def by_pointer(window, entries):
            window.click_at(*entries[FILE])
            for index in range(FILE + 1, len(ENTRIES)):
                window.glide_to(*entries[index])
                yield index

        def by_arrow_keys(window, entries):
            window.keys("alt+f")
            for index in range(FILE + 1, len(ENTRIES)):
                window.keys("Right")
                yield index

        for name, passing in (("pointer with a menu open", by_pointer), ("arrow keys", by_arrow_keys)):
            with self.subTest(name):
                window, entries = self.start()
                plain = [self.entry_look(window, entries, index) for index in range(len(ENTRIES))]
                for index in passing(window, entries):
                    self.wait_highlighted(window, entries, index, plain)
                    self.assertEqual(window.messages(), [], f"over {ENTRIES[index] or '(empty)'}")
                window.keys("Escape")
                wait_for(lambda: window.others() == {window.main}, "the menus to close")
                self.assertEqual(self.kwic_reads_the_key_box(window, []), KEY)
                self.assertEqual(window.toolkit_complaints(), [])

    def test_a_click_the_mnemonic_or_enter_runs_the_entry(self):
        enter = lambda index: ["alt+f"] + ["Right"] * (index - FILE) + ["Return"]  # noqa: E731
        # The entry, how it is chosen (a click, or keys), the message boxes it shows and the key
        # that the KWIC search afterwards finds in the key box.
        cases = [
            (KWIC, "click", [FINISHED], KEY),
            (KWIC, ["alt+s"], [FINISHED], KEY),
            (KWIC, enter(KWIC), [FINISHED], KEY),
            (GREP, "click", [FINISHED], KEY),
            (GREP, enter(GREP), [FINISHED], KEY),
            (BLANK, "click", [], KEY),
            (BLANK, enter(BLANK), [], KEY),
            (CLIP, "click", [], CLIPPED),
            (CLIP, ["alt+r"], [], CLIPPED),
            (CLIP, enter(CLIP), [], CLIPPED),
        ]
        for index, how, messages, key in cases:
            with self.subTest(entry=ENTRIES[index] or "(empty)", how=how):
                window, entries = self.start()
                if how == "click":
                    window.click_at(*entries[index])
                else:
                    window.keys(*how)
                self.answer_boxes(window, len(messages))
                self.assertEqual(window.messages(), messages)
                self.assertEqual(self.kwic_reads_the_key_box(window, messages), key)
                self.assertEqual(window.toolkit_complaints(), [])


if __name__ == "__main__":
    main(sys.modules[__name__])
