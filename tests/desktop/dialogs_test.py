"""Dialogs 146, 136 and 138 in the real window: opened from their menu entries, worked with the
keyboard and the mouse, closed with OK or Cancel; the settings seen in the searches that follow
and in the profile written at exit. Run under xvfb-run; see CMakeLists.txt."""

import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

from desktop_window import DesktopWindow, main
from zanod_window import wait_for, xdotool

ARGS = None
JUMP = (150, 75)  # the templates' sizes in dialog units
DRIVE = (187, 93)
ENV = (300, 345)


def profile(*lines, key="学"):
    data = ARGS.data
    base = [b"[Zanod]", b"SearchString=" + key.encode("cp932"), b"FilePattern=sample.db",
            b"SearchPath=" + str(data).encode(), b"ItaijiPath=" + str(data / "itaiji.txt").encode()]
    return b"\r\n".join(base + [line.encode("cp932") for line in lines]) + b"\r\n"


def cli_grep(*options, key="学"):
    with tempfile.NamedTemporaryFile(suffix=".ini") as file:
        file.write(profile())
        file.flush()
        return subprocess.run([ARGS.cli, "grep", "--profile", file.name, "--encoding", "utf-8", "--key", key,
                               "--dir", str(ARGS.data), *options, "sample.db"], capture_output=True, check=True).stdout


class WindowTest(unittest.TestCase):
    def start(self, profile_bytes, *documents):
        window = DesktopWindow(ARGS.program, profile_bytes, ("--embedding", *documents), ARGS.artifacts)
        self.addCleanup(window.cleanup)
        return window

    def document(self, text):
        path = pathlib.Path(tempfile.mkdtemp()) / "doc.txt"
        path.write_bytes(text.encode("cp932"))
        self.addCleanup(lambda: path.unlink())
        return str(path)

    def marked(self, window, mark="#"):
        """Types the mark at the view's caret and gives the view's text back."""
        window.focus_main()
        window.keys("F6")  # from the search bar, where the keyboard is after a dialog, to the view
        window.type(mark)
        return window.view_text().decode("cp932")


class JumpDialogTest(WindowTest):
    WRAPPED = "あ" * 1000 + "\r\n" + "第二行\r\n"

    def jump_to_line(self, line):
        window = self.start(profile(), self.document(self.WRAPPED))
        dialog = window.open_window("dialog 146", "j", "a")
        window.type(str(line))  # the number's "1" is selected: typing replaces it
        window.keys("Return")   # the default button, OK
        window.wait_closed(dialog)
        text = self.marked(window)
        window.close()
        return text.index("#")

    def test_lines_are_the_lines_the_view_shows(self):
        row = self.jump_to_line(2)  # the first text line's second display line
        self.assertTrue(0 < row < 1000, row)
        self.assertEqual(self.jump_to_line(3), 2 * row)
        # After the rows of the first text line comes the second text line.
        self.assertEqual(self.jump_to_line(-(-1000 // row) + 1), self.WRAPPED.index("第"))

    def test_characters_count_a_line_end_as_two_and_a_kanji_as_one(self):
        window = self.start(profile(), self.document("ab\r\n学c\r\n"))
        dialog = window.open_window("dialog 146", "j", "a")
        window.click_unit(dialog, JUMP, 20, 33)  # radio 1014 "文字数指定": the number is selected again
        window.type("6")
        window.click_unit(dialog, JUMP, 107, 15)  # OK
        window.wait_closed(dialog)
        self.assertEqual(self.marked(window), "ab\r\n学#c\r\n")
        window.close()

    def test_a_wrong_number_keeps_the_dialog_open_and_cancel_changes_nothing(self):
        window = self.start(profile(), self.document("abc\r\ndef\r\n"))
        dialog = window.open_window("dialog 146", "j", "a")
        window.type("x")
        window.keys("Return")
        window.answer_message_over(1, dialog)
        self.assertEqual(window.messages(), ["zanod: 整数を入力してください。"])
        window.type("0")  # the field is selected again: the 0 replaces the x
        window.keys("Return")
        window.type("2")
        window.keys("Escape")
        window.wait_closed(dialog)
        self.assertEqual(window.messages(), ["zanod: 整数を入力してください。"])
        # The caret did not move, and the jump origin is still the frame's first one.
        window.focus_main()
        window.menu("j", "p")
        self.assertEqual(self.marked(window), "a#bc\r\ndef\r\n")
        window.close()


class SearchDriveDialogTest(WindowTest):
    def test_ok_takes_the_flags_and_the_chosen_drive(self):
        window = self.start(profile("Case=0", "SubDir=0"))
        dialog = window.open_window("dialog 136", "d", "Return")
        window.click_unit(dialog, DRIVE, 20, 14)  # check 1003 by the mouse
        window.keys("Tab", "space")  # and the next one, 1004, by the keyboard
        window.click_unit(dialog, DRIVE, 83, 69)  # the drive list's button
        window.keys("Down", "Return")  # from [-/-] to the home drive
        window.click_unit(dialog, DRIVE, 155, 14)  # OK
        window.wait_closed(dialog)
        self.assertEqual(window.close(), 0)
        self.assertEqual(window.profile_value("SubDir"), "1")
        self.assertEqual(window.profile_value("Case"), "1")
        self.assertEqual(window.profile_value("SearchPath"), os.path.expanduser("~"))

    def test_the_drive_that_holds_the_search_path_keeps_it(self):
        # The list is [-/-] and the home drive; the data lie on the nearer of the two.
        home = pathlib.Path(os.path.expanduser("~"))
        there, away = ("Up", "Down") if ARGS.data.is_relative_to(home) and home != pathlib.Path("/") \
            else ("Down", "Up")
        window = self.start(profile())
        dialog = window.open_window("dialog 136", "d", "Return")
        for key in (there, away):  # to the other drive, then back to the path's own
            window.click_unit(dialog, DRIVE, 83, 69)
            window.keys(key, "Return")
        window.click_unit(dialog, DRIVE, 155, 14)  # OK
        window.wait_closed(dialog)
        self.assertEqual(window.close(), 0)
        self.assertEqual(window.profile_value("SearchPath"), str(ARGS.data))

    def test_cancel_changes_nothing(self):
        window = self.start(profile("Case=0", "SubDir=0"))
        dialog = window.open_window("dialog 136", "d", "Return")
        window.click_unit(dialog, DRIVE, 20, 14)
        window.click_unit(dialog, DRIVE, 83, 69)
        window.keys("Down", "Return")
        window.keys("Escape")
        window.wait_closed(dialog)
        self.assertEqual(window.close(), 0)
        self.assertEqual(window.profile_value("SubDir"), "0")
        self.assertEqual(window.profile_value("Case"), "0")
        self.assertEqual(window.profile_value("SearchPath"), str(ARGS.data))


class SearchEnvDialogTest(WindowTest):
    def search_result(self, window, keys="alt+g"):
        window.focus_main()
        count = len(window.messages()) + 1
        window.keys(keys)
        window.answer_message_over(count)
        self.assertEqual(window.messages()[-1], "zanod: 検索を終了しました.")
        return window.view_text().decode("cp932").encode("utf-8")

    def grep_result(self, window):
        return self.search_result(window)

    def test_aozora_notation_is_read_from_the_next_search_on_and_kept_in_the_profile(self):
        fixture = pathlib.Path(__file__).resolve().parent.parent / "data" / "aozora-notation.txt"
        lines = [b"[Zanod]", b"SearchString=" + "春の風".encode("cp932"), b"FilePattern=" + fixture.name.encode(),
                 b"SearchPath=" + str(fixture.parent).encode(), b"ItaijiPath=" + str(ARGS.data / "itaiji.txt").encode()]
        window = self.start(b"\r\n".join(lines) + b"\r\n")
        empty = pathlib.Path(tempfile.mkdtemp()) / "empty.ini"
        empty.write_bytes(b"")
        self.addCleanup(lambda: empty.unlink())
        cli = [ARGS.cli, "kwic", "--profile", str(empty), "--encoding", "utf-8", "--key", "春の風",
               "--variants", str(ARGS.data / "itaiji.txt"), str(fixture)]
        self.assertEqual(self.search_result(window, "alt+s"), subprocess.run(cli, capture_output=True).stdout)
        dialog = window.open_window("dialog 138", "d", "Down", "Return")
        window.click_unit(dialog, ENV, 192, 25)  # check 1026
        window.click_unit(dialog, ENV, 65, 325)  # OK
        window.wait_closed(dialog)
        read = subprocess.run(cli + ["--aozora"], capture_output=True, check=True).stdout
        self.assertIn("［春の風］".encode(), read)
        self.assertEqual(self.search_result(window, "alt+s"), read)
        self.assertEqual(window.close(), 0)
        self.assertIn(b"\r\n[Zanod Options]\r\nAozoraNotation=1\r\n", window.profile.read_bytes())

    def test_a_kwic_of_all_files_once_it_is_chosen(self):
        folder = pathlib.Path(tempfile.mkdtemp())
        for name, text in (("b.txt", "【二】学と学"), ("a.txt", "【一】学"), ("c.db", "【三】学")):
            (folder / name).write_bytes(text.encode("cp932"))
        self.addCleanup(lambda: [path.unlink() for path in folder.iterdir()])
        lines = [b"[Zanod]", b"SearchString=" + "学".encode("cp932"), b"FilePattern=?.txt",  # "*.txt" would start as an empty field
                 b"SearchPath=" + str(folder).encode(), b"ItaijiPath=" + str(ARGS.data / "itaiji.txt").encode(),
                 b"Delimiter=" + "【".encode("cp932")]
        window = self.start(b"\r\n".join(lines) + b"\r\n")
        dialog = window.open_window("dialog 138", "d", "Down", "Return")
        window.click_unit(dialog, ENV, 192, 41)  # check 1027
        window.click_unit(dialog, ENV, 65, 325)  # OK
        window.wait_closed(dialog)
        empty = folder / "empty.ini"
        empty.write_bytes(b"")
        cli = subprocess.run([ARGS.cli, "kwic", "--all-files", "--profile", str(empty), "--encoding", "utf-8",
                              "--key", "学", "--delimiter", "【", "--variants", str(ARGS.data / "itaiji.txt"),
                              "--dir", str(folder), "?.txt"], capture_output=True, check=True).stdout
        self.assertIn(f"[File# {folder}/a.txt]".encode(), cli)
        self.assertEqual(self.search_result(window, "alt+s"), cli)
        self.assertEqual(window.close(), 0)
        self.assertIn(b"\r\nKwicAllFiles=1\r\n", window.profile.read_bytes())

    def test_own_grep_delimiter_typed_texts_and_the_reset_at_every_opening(self):
        window = self.start(profile())
        dialog = window.open_window("dialog 138", "d", "Down", "Return")
        window.click_unit(dialog, ENV, 110, 29)  # into box 1006's field
        window.keys("ctrl+a")
        window.type("A")  # a text that is no item of the list
        window.click_unit(dialog, ENV, 65, 109)  # check 1021: box 1020 opens
        window.click_unit(dialog, ENV, 110, 109)
        window.type("＋")
        window.keys("Return")
        window.wait_closed(dialog)
        self.assertEqual(self.grep_result(window), cli_grep("--grep-delimiter", "＋"))
        # Opened again, the records of GREP end at line ends until 1021 is chosen again.
        dialog = window.open_window("dialog 138", "d", "Down", "Return")
        window.keys("Return")
        window.wait_closed(dialog)
        self.assertEqual(self.grep_result(window), cli_grep())
        self.assertEqual(window.close(), 0)
        self.assertEqual(window.profile_value("Delimiter"), "A")

    def test_tab_goes_from_box_to_box_passing_over_their_arrow_buttons(self):
        window = self.start(profile())
        dialog = window.open_window("dialog 138", "d", "Down", "Return")
        window.click_unit(dialog, ENV, 110, 29)  # into box 1006's field, the first of the tab order
        window.keys("ctrl+a")
        window.type("A")
        # The next stop is the text of box 1007, not the button of 1006's list.
        window.keys("Tab", "ctrl+a")
        window.type("B")
        window.keys("Return")
        window.wait_closed(dialog)
        self.assertEqual(window.close(), 0)
        self.assertEqual((window.profile_value("Delimiter"), window.profile_value("KwicPosStart")), ("A", "B"))

    def test_own_grep_delimiter_left_empty_is_warned_of_after_the_dialog(self):
        window = self.start(profile())
        dialog = window.open_window("dialog 138", "d", "Down", "Return")
        window.click_unit(dialog, ENV, 65, 109)
        window.click_unit(dialog, ENV, 65, 325)  # OK
        window.wait_closed(dialog)
        window.answer_message_over(1)
        self.assertEqual(window.messages(), ["検索Grep: デリミタを指定してください"])
        window.close()

    def test_the_regular_expression_check_takes_effect_and_is_kept(self):
        pattern = "学[生問]"
        window = self.start(profile(key=pattern))
        dialog = window.open_window("dialog 138", "d", "Down", "Return")
        window.click_unit(dialog, ENV, 20, 264)  # check 1024
        window.click_unit(dialog, ENV, 65, 325)  # OK
        window.wait_closed(dialog)
        result = self.grep_result(window)
        self.assertEqual(result, cli_grep("--regex", key=pattern))
        self.assertIn("学問".encode("utf-8"), result)
        self.assertEqual(window.close(), 0)
        self.assertIn(b"\r\n[Zanod Options]\r\nRegularExpression=1\r\n", window.profile.read_bytes())

    def test_a_bad_regular_expression_is_a_key_error_and_nothing_is_searched(self):
        window = self.start(profile("[Zanod Options]", "RegularExpression=1", key="学[生"))
        window.focus_main()
        window.keys("alt+g")
        window.answer_message_over(1)
        self.assertEqual(window.messages(),
                         ["検索キー入力ミス: 正規表現の3文字目に誤りがあります：premature end of char-class"])
        self.assertEqual(window.close(), 0)

    def test_the_encoding_chosen_reads_the_files_in_it(self):
        # The sample in UTF-8, which read as CP932 holds no 学.
        folder = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(lambda: [path.unlink() for path in folder.iterdir()] and folder.rmdir())
        (folder / "sample.db").write_bytes((ARGS.data / "sample.db").read_bytes().decode("cp932").encode("utf-8"))
        lines = [b"[Zanod]", b"SearchString=" + "学".encode("cp932"), b"FilePattern=sample.db",
                 b"SearchPath=" + str(folder).encode(), b"ItaijiPath=" + str(ARGS.data / "itaiji.txt").encode()]
        window = self.start(b"\r\n".join(lines) + b"\r\n")
        as_cp932 = self.grep_result(window)
        dialog = window.open_window("dialog 138", "d", "Down", "Return")
        window.click_unit(dialog, ENV, 80, 297)  # into box 1025's field
        window.keys("ctrl+a")
        window.type("utf-8")
        window.keys("Return")
        window.wait_closed(dialog)
        as_utf8 = self.grep_result(window)
        self.assertEqual(window.close(), 0)
        expected = subprocess.run([ARGS.cli, "grep", "--profile", str(window.profile), "--encoding", "utf-8",
                                   "sample.db"], capture_output=True, check=True).stdout
        self.assertEqual(as_utf8, expected)
        self.assertIn("[File# ".encode() + str(folder / "sample.db").encode() + b"] (UTF-8)", as_utf8)
        self.assertNotIn(b"(UTF-8)", as_cp932)
        self.assertIn(b"\r\n[Zanod Options]\r\nInputEncoding=utf-8\r\n", window.profile.read_bytes())

    def test_cancel_changes_nothing(self):
        window = self.start(profile("Delimiter=【"))
        dialog = window.open_window("dialog 138", "d", "Down", "Return")
        window.click_unit(dialog, ENV, 110, 29)
        window.keys("ctrl+a")
        window.type("B")
        window.click_unit(dialog, ENV, 123, 325)  # Cancel
        window.wait_closed(dialog)
        self.assertEqual(window.close(), 0)
        self.assertEqual(window.profile_value("Delimiter"), "【")

    def test_the_variant_file_is_chosen_in_a_file_chooser(self):
        window = self.start(profile())
        dialog = window.open_window("dialog 138", "d", "Down", "Return")
        before = window.others()
        window.click_unit(dialog, ENV, 147, 212)  # "参照..."
        chooser = wait_for(lambda: next((w for w in window.others() if w not in before), None), "the file chooser")
        xdotool("windowfocus", "--sync", chooser)
        chosen = ARGS.data / "variants" / "wide.txt"
        window.keys("ctrl+l")  # the chooser's location field
        window.type(str(chosen))
        window.keys("Return")
        window.wait_closed(chooser)
        window.screenshot("variant-file-chosen")
        window.click_unit(dialog, ENV, 65, 325)  # OK
        window.wait_closed(dialog)
        self.assertEqual(window.close(), 0)
        self.assertEqual(window.profile_value("ItaijiPath"), str(chosen))


if __name__ == "__main__":
    main(sys.modules[__name__])
