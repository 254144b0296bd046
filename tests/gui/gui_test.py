"""The desktop program in a real window: searches from the menu and the keyboard, the results
read back through File > Save As, the message boxes, the profile written at exit and the splash
screen, and memory that runs out. Run under xvfb-run; see CMakeLists.txt."""

import argparse
import os
import pathlib
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

from zanod_window import ZanodWindow, wait_for

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
from sample_profile import sample_profile as make_sample_profile  # noqa: E402

ARGS = None
KEY_GAKU = "学"


def sample_profile(key=""):
    """The sample's profile with the search bar on the sample and key as the search key."""
    return make_sample_profile(key, ARGS.data)


def cli_kwic(profile, key):
    with tempfile.NamedTemporaryFile(suffix=".ini") as file:
        file.write(profile)
        file.flush()
        return subprocess.run([ARGS.cli, "kwic", "--profile", file.name, "--encoding", "cp932", "--key",
                               key.encode("cp932"), str(ARGS.data / "sample.db")],
                              capture_output=True, check=True).stdout


class WindowTest(unittest.TestCase):
    def start(self, profile, args=("--embedding",), files=None, environment=None):
        window = ZanodWindow(ARGS.program, profile, args, ARGS.artifacts, files, environment)
        self.addCleanup(window.cleanup)
        return window


class SearchTest(WindowTest):
    def test_kwic_by_mnemonic_shows_the_engines_result(self):
        profile = sample_profile(KEY_GAKU)
        window = self.start(profile)
        window.focus_main()
        window.keys("alt+s")  # the menu-bar entry "検索KWIC(&S)" is a command itself
        window.answer_message(1)
        self.assertEqual(window.messages(), ["zanod: 検索を終了しました."])
        window.screenshot("kwic")
        saved = window.dir / "result.txt"
        window.save_as(saved)
        self.assertEqual(saved.read_bytes(), cli_kwic(profile, KEY_GAKU))
        self.assertEqual(window.close(), 0)

    def test_key_typed_into_the_bar_is_searched_and_kept_in_the_profile(self):
        window = self.start(sample_profile())
        window.focus_main()
        window.type("國")  # the key box has the focus when the window opens
        window.keys("alt+s")
        window.answer_message(1)
        self.assertEqual(window.messages(), ["zanod: 検索を終了しました."])
        saved = window.dir / "result.txt"
        window.save_as(saved)
        self.assertEqual(saved.read_bytes(), cli_kwic(sample_profile(), "國"))
        self.assertEqual(window.close(), 0)
        self.assertIn(b"SearchString=" + "國".encode("cp932") + b"\r\n", window.profile.read_bytes())

    def test_menu_commands_answer_with_their_message_boxes(self):
        # Each: the keys that choose the command, then the message boxes in order.
        cases = [
            (["alt+g"], ["zanod: 検索を終了しました."]),
            (["alt+d", "Down", "Down", "Return"], ["外字検索: 外字検索の実行", "zanod: 外字検索を終了しました."]),
        ]
        for keys, expected in cases:
            with self.subTest(keys=keys):
                window = self.start(sample_profile(KEY_GAKU))
                window.focus_main()
                window.keys(*keys)
                for count in range(1, len(expected) + 1):
                    window.answer_message(count)
                self.assertEqual(window.messages(), expected)
                window.close()


class DocumentTest(WindowTest):
    def test_open_and_save_give_back_every_byte(self):
        # Kanji, kana, half-width kana, user-defined characters (F040, F9FC), CR LF and a bare LF.
        original = "検索ｶﾅ\r\n".encode("cp932") + b"\xf0\x40\xf9\xfc\n" + b"abc\x5c\r\n"
        source = pathlib.Path(tempfile.mkdtemp()) / "in.txt"
        source.write_bytes(original)
        window = self.start(sample_profile(), ("--embedding", str(source)))
        saved = window.dir / "out.txt"
        window.save_as(saved)
        self.assertEqual(saved.read_bytes(), original)
        window.close()

    def test_a_search_replaces_the_opened_file_whole_and_never_saves_over_it(self):
        # A file named on the command line, relative to the current directory, as run-sample.sh
        # opens its result; then a search of the sample.
        original = "開いた文書の本文\r\n".encode("cp932")
        profile = sample_profile(KEY_GAKU)
        window = self.start(profile, ("--embedding", "opened.txt"), {"opened.txt": original})
        self.assertEqual(window.title(), "opened.txt - zanod")
        window.focus_main()
        window.keys("alt+s")
        window.answer_message(1)
        # The framework's name of a new document, in the desktop's language (the program's catalog).
        self.assertEqual(window.title(), "無題 - zanod")
        # Ctrl+S asks for a name: the result is untitled, and nothing of the file is left in it.
        saved = window.dir / "result.txt"
        window.save_as(saved, ask=("f", "s"))
        self.assertEqual(saved.read_bytes(), cli_kwic(profile, KEY_GAKU))
        self.assertEqual((window.dir / "opened.txt").read_bytes(), original)
        self.assertEqual(window.close(), 0)  # no question: the result is unchanged since its save
        # The recent files are absolute paths, so that they open from any folder.
        listed = [line.split("=", 1)[1] for line in window.profile.read_text(encoding="cp932").splitlines()
                  if re.match(r"File\d=.", line)]
        self.assertEqual([os.path.realpath(path) for path in listed[:2]],
                         [os.path.realpath(window.dir / name) for name in ("result.txt", "opened.txt")])
        self.assertTrue(all(os.path.isabs(path) for path in listed))


def recent_files(profile):
    """The recent files a profile lists, newest first, as real paths."""
    return [os.path.realpath(line.split("=", 1)[1]) for line in profile.read_text(encoding="cp932").splitlines()
            if re.match(r"File\d=.", line)]


class ProfileTest(WindowTest):
    def test_two_programs_on_one_profile_keep_the_files_each_opened(self):
        first = self.start(sample_profile(), ("--embedding", "first.txt"), {"first.txt": b"1\r\n"})
        second = self.start(first.profile, ("--embedding", "second.txt"), {"second.txt": b"2\r\n"})
        self.assertEqual(first.close(), 0)
        self.assertEqual(second.close(), 0)
        self.assertEqual(recent_files(first.profile),
                         [os.path.realpath(second.dir / "second.txt"), os.path.realpath(first.dir / "first.txt")])

    def test_a_signal_to_end_saves_the_profile_and_asks_nothing(self):
        """SIGTERM and SIGHUP (a logout, a shutdown) end the program as File > Exit does, with the
        key searched and the file opened in the profile, and no question about the result never saved."""
        for number in (signal.SIGTERM, signal.SIGHUP):
            with self.subTest(signal=number.name):
                window = self.start(sample_profile(KEY_GAKU), ("--embedding", "first.txt"), {"first.txt": b"1\r\n"})
                window.focus_main()
                window.keys("alt+s")
                window.answer_message(1)
                window.process.send_signal(number)
                self.assertEqual(window.process.wait(timeout=120), 0)
                saved = window.profile.read_bytes()
                self.assertIn(b"[Key History]\r\nKey1=" + KEY_GAKU.encode("cp932") + b"\r\n", saved)
                self.assertEqual(recent_files(window.profile)[:1], [os.path.realpath(window.dir / "first.txt")])


    def test_the_first_start_gives_the_new_profile_the_shipped_narrow_table(self):
        """No profile yet: the program from its build folder takes the source tree's tables."""
        folder = pathlib.Path(tempfile.mkdtemp(prefix="zanod-first-start-"))
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        window = self.start(folder / "zanod.ini")
        self.assertEqual(window.close(), 0)
        narrow = ARGS.data / "variants" / "narrow.txt"
        self.assertIn(b"\r\nItaijiPath=" + str(narrow).encode() + b"\r\n", window.profile.read_bytes())


class SplashTest(WindowTest):
    def test_a_key_press_closes_the_splash_and_still_reaches_the_window(self):
        window = self.start(sample_profile(), ())
        wait_for(window.splash, "the splash screen")
        window.focus_main()
        window.type("学")
        wait_for(lambda: window.splash() is None, "the splash screen to close")
        window.keys("alt+s")
        window.answer_message(1)
        window.close()
        self.assertIn(b"SearchString=" + KEY_GAKU.encode("cp932") + b"\r\n", window.profile.read_bytes())

    def test_the_splash_closes_by_itself(self):
        window = self.start(sample_profile(), ())
        wait_for(window.splash, "the splash screen")
        window.screenshot("splash")
        wait_for(lambda: window.splash() is None, "the splash screen to close by itself")
        self.assertEqual(window.close(), 0)

    def test_no_splash_when_started_embedded(self):
        window = self.start(sample_profile(), ("--embedding",))
        window.focus_main()
        window.keys("alt+s")
        window.answer_message(1)  # by then a splash would have been shown
        self.assertIsNone(window.splash())
        window.close()


class MemoryTest(WindowTest):
    def test_memory_running_out_ends_the_search_with_a_message_and_the_window_goes_on(self):
        folder = pathlib.Path(tempfile.mkdtemp(prefix="zanod-memory-"))
        self.addCleanup(shutil.rmtree, folder, True)
        (folder / "a.txt").write_bytes(b"one key\n")
        (folder / "b.txt").write_bytes(b"x" * 6_000_000 + b"key\n")  # a line longer than memory allows
        (folder / "v.txt").write_bytes(b"")
        profile = (f"[Zanod]\r\nSearchPath={folder}\r\nFilePattern=?.txt\r\nSearchString=key\r\n"
                   f"ItaijiPath={folder / 'v.txt'}\r\n").encode()
        # Every allocation of more than 8 MB fails, as on a machine whose memory is used up.
        window = self.start(profile, environment={"LD_PRELOAD": ARGS.fail_allocations, "ZANOD_FAIL_NEW_OVER": "8000000"})
        window.focus_main()
        window.keys("alt+g")
        window.answer_message(1)
        self.assertEqual(window.messages(), ["Error: メモリが足りないため、検索を中止しました"])
        saved = window.dir / "result.txt"
        window.save_as(saved)
        result = saved.read_bytes()
        self.assertIn(b"[Line#000001-000001] one key\r\n", result)
        self.assertTrue(result.endswith(f"[File# {folder}/b.txt]\r\n".encode()), result[-200:])
        self.assertEqual(window.close(), 0)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--cli", required=True)
    parser.add_argument("--data", required=True, type=pathlib.Path)
    parser.add_argument("--artifacts")
    parser.add_argument("--fail-allocations", help="a library that makes large allocations fail")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest])
