"""The search key in the real window: a key taken from the clipboard by 検索語CLIP(&R) as the
box's own paste takes it, also with a character that Shift-JIS cannot write, and such a key
never searched. The box's text is read back through the accessibility layer. Run under
dbus-run-session and xvfb-run; see CMakeLists.txt."""

import sys
import unittest

from accessible import application, control_panel
from desktop_window import DesktopWindow, main
from desktop_window import wait_for, xdotool

ARGS = None
UNWRITABLE = "検索キー入力ミス: 検索語がShift-JISで表せない文字を含むため、検索しません"


class SearchKeyTest(unittest.TestCase):
    def test_a_key_shift_jis_cannot_write_is_pasted_whole_and_never_searched(self):
        profile = b"\r\n".join([b"[Zanod]", b"FilePattern=sample.db", b"SearchPath=" + str(ARGS.data).encode(),
                                b"ItaijiPath=" + str(ARGS.data / "itaiji.txt").encode()]) + b"\r\n"
        window = DesktopWindow(ARGS.program, profile, ("--embedding",), ARGS.artifacts)
        self.addCleanup(window.cleanup)
        bar = control_panel(application(window.process.pid), "検索語")
        key = next(c for c in bar.children() if c.role == "text")

        def into_key(text):
            x, y, width, height = key.rect
            xdotool("mousemove", str(x + width // 2), str(y + height // 2))
            xdotool("click", "1")
            window.keys("ctrl+a")
            window.type(text)
            wait_for(lambda: key.text() == text, f"{text} in the key box")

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


if __name__ == "__main__":
    main(sys.modules[__name__])
