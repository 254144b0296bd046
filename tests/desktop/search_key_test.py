"""The search key in the real window: a key taken from the clipboard by 検索語CLIP(&R) as the
box's own paste takes it, also with a character that Shift-JIS cannot write, and such a key
never searched; but searched in a UTF-8 file, a key with a character Shift-JIS lacks finds it
(the view, saved in CP932, holds it as its escape), and so does one with the character that a
CP932 file's gaiji notation names, read with Aozora Bunko's notation. The box's text is read back through the
accessibility layer. Run under dbus-run-session and xvfb-run; see CMakeLists.txt."""

import pathlib
import sys
import tempfile
import unittest

from accessible import application, control_panel
from desktop_window import DesktopWindow, main
from desktop_window import wait_for, xdotool

ARGS = None
UNWRITABLE = "検索キー入力ミス: 検索語がShift-JISで表せない文字を含むため、検索しません"


def key_box(window):
    bar = control_panel(application(window.process.pid), "検索語")
    return next(c for c in bar.children() if c.role == "text")


def type_into_key(window, key, text):
    x, y, width, height = key.rect
    xdotool("mousemove", str(x + width // 2), str(y + height // 2))
    xdotool("click", "1")
    window.keys("ctrl+a")
    window.type(text)
    wait_for(lambda: key.text() == text, f"{text} in the key box")


class SearchKeyTest(unittest.TestCase):
    def test_a_key_shift_jis_cannot_write_is_pasted_whole_and_never_searched(self):
        profile = b"\r\n".join([b"[Zanod]", b"FilePattern=sample.db", b"SearchPath=" + str(ARGS.data).encode(),
                                b"ItaijiPath=" + str(ARGS.data / "itaiji.txt").encode()]) + b"\r\n"
        window = DesktopWindow(ARGS.program, profile, ("--embedding",), ARGS.artifacts)
        self.addCleanup(window.cleanup)
        key = key_box(window)

        def into_key(text):
            type_into_key(window, key, text)

        into_key("学€")  # the euro sign has no Shift-JIS form
        window.keys("ctrl+a", "ctrl+c", "BackSpace")
        wait_for(lambda: key.text() == "", "the key box to be emptied")
        window.focus_main()
        window.keys("alt+r")  # 検索語CLIP(&R)
        wait_for(lambda: key.text() == "学€", "the clipboard's text in the key box")
        window.screenshot("search-key-pasted")

        # KWIC and GREP read the box; FIND the key CLIP took.
        for count, command in enumerate((lambda: window.keys("alt+s"), lambda: window.keys("alt+g"),
                                         lambda: window.click_tool("tool_find.xpm")), 1):
            window.focus_main()
            command()
            window.answer_message_over(count)
        self.assertEqual(window.messages(), [UNWRITABLE] * 3)

        into_key("学")
        window.focus_main()
        window.keys("alt+s")
        window.answer_message_over(4)
        self.assertEqual(window.messages()[3], "zanod: 検索を終了しました.")
        self.assertIn("［学］".encode("cp932"), window.view_text())

    def search_one_file(self, name, text, option, key, screenshot):
        """The view, saved in CP932, after a KWIC of the key typed into the box, in a folder of the
        one file name holding text, with the option of the profile's [Zanod Options]."""
        folder = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(lambda: [path.unlink() for path in folder.iterdir()] and folder.rmdir())
        (folder / name).write_bytes(text)
        profile = b"\r\n".join([b"[Zanod]", b"FilePattern=" + name.encode(), b"SearchPath=" + str(folder).encode(),
                                b"ItaijiPath=" + str(ARGS.data / "itaiji.txt").encode(), b"",
                                b"[Zanod Options]", option]) + b"\r\n"
        window = DesktopWindow(ARGS.program, profile, ("--embedding",), ARGS.artifacts)
        self.addCleanup(window.cleanup)
        type_into_key(window, key_box(window), key)
        window.focus_main()
        window.keys("alt+s")
        window.answer_message_over(1)
        self.assertEqual(window.messages(), ["zanod: 検索を終了しました."])
        window.screenshot(screenshot)
        return window.view_text()

    def test_a_key_with_characters_shift_jis_lacks_finds_them_in_a_file_of_another_encoding(self):
        view = self.search_one_file("u.txt", "一\U00020BB7二\u32FF三\n".encode("utf-8"), b"InputEncoding=utf-8",
                                    "\U00020BB7", "search-key-outside-cp932")
        # Saved in CP932, each such character is its escape.
        self.assertIn("一［".encode("cp932") + b"\x81\xac[U+20BB7]" + "］二".encode("cp932") + b"\x81\xac[U+32FF]" +
                      "三".encode("cp932"), view)

    def test_a_key_with_a_character_shift_jis_lacks_finds_the_gaiji_notation_that_names_it(self):
        view = self.search_one_file("a.txt", "一※［＃「てへん＋劣」、第3水準1-84-77］二\r\n".encode("cp932"),
                                    b"AozoraNotation=1", "\u6318", "search-key-gaiji-notation")  # 挘, 1-84-77
        self.assertIn("一［".encode("cp932") + b"\x81\xac[U+6318]" + "］二".encode("cp932"), view)

if __name__ == "__main__":
    main(sys.modules[__name__])
