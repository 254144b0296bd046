"""The key box in the real window: Enter runs a KWIC search, F3 and Shift+F3 find the key in the
view, and the keys searched are kept in the profile and offered as completion the next time,
the newest first, all of them on Down in the empty box. The box's text is read through the accessibility layer. Run under dbus-run-session and
xvfb-run; see CMakeLists.txt."""

import sys
import unittest

from accessible import application, control_panel
from desktop_window import DesktopWindow, main
from desktop_window import wait_for, xdotool

ARGS = None
ENDED = "zanod: 検索を終了しました."


class KeyBoxTest(unittest.TestCase):
    def start(self, profile):
        window = DesktopWindow(ARGS.program, profile, ("--embedding",), ARGS.artifacts)
        self.addCleanup(window.cleanup)
        bar = control_panel(application(window.process.pid), "検索語")
        key = next(c for c in bar.children() if c.role == "text")
        return window, key

    @staticmethod
    def click(control):
        x, y, width, height = control.rect
        xdotool("mousemove", str(x + width // 2), str(y + height // 2))
        xdotool("click", "1")

    def test_enter_searches_f3_finds_and_the_keys_come_back_as_completion(self):
        profile = b"\r\n".join([b"[Zanod]", b"FilePattern=sample.db", b"SearchPath=" + str(ARGS.data).encode(),
                                b"Delimiter=" + "【".encode("cp932"), b"KwicPosStart=" + "【".encode("cp932"),
                                b"KwicPosEnd=" + "】".encode("cp932"),
                                b"ItaijiPath=" + str(ARGS.data / "itaiji.txt").encode()]) + b"\r\n"
        window, key = self.start(profile)
        for count, text in enumerate(("春", "学校"), 1):
            self.click(key)
            window.keys("ctrl+a")
            window.type(text)
            wait_for(lambda: key.text() == text, f"{text} in the key box")
            window.keys("Return")
            window.answer_message_over(count)
            self.assertEqual(window.messages()[count - 1], ENDED)
        result = window.view_text()
        self.assertIn("［学校］".encode("cp932"), result)

        # In the view, from its top: F3 finds 学校 in the key header, then in the hit line;
        # Shift+F3 goes back to the header's. From the end F3 goes round to the hit line's.
        window.click_at(400, 400)
        window.keys("ctrl+Home", "F3", "F3", "shift+F3")
        window.type("Z")
        window.keys("ctrl+End", "F3")
        window.type("W")
        window.screenshot("key-box-found")
        edited = window.view_text()
        results = edited.index("検索結果".encode("cp932"))
        self.assertNotIn("学校".encode("cp932"), edited)
        self.assertLess(edited.index(b"Z"), results)
        self.assertLess(results, edited.index(b"W"))
        self.assertEqual(window.close(), 0)
        self.assertIn(b"[Key History]\r\nKey1=" + "学校".encode("cp932") + b"\r\nKey2=" + "春".encode("cp932"),
                      window.profile.read_bytes())

        # The next start offers them as completion. Down in the empty box lists them all, the
        # newest first.
        again, key = self.start(window.profile)
        self.click(key)
        for row, expected in enumerate(("学校", "春"), 1):
            again.keys("ctrl+a", "BackSpace")
            wait_for(lambda: key.text() == "", "the empty key box")
            before = again.others()
            again.keys("Down")
            again.new_window(before, "the list of the keys")
            again.keys(*["Down"] * row, "Return")
            wait_for(lambda: key.text() == expected, f"{expected} chosen from the list")
        # The one key that begins with 学 comes at once.
        again.keys("ctrl+a", "BackSpace")
        again.type("学")
        wait_for(lambda: key.text() == "学校", "the key completed in the box")
        again.screenshot("key-box-completed")


if __name__ == "__main__":
    main(sys.modules[__name__])
