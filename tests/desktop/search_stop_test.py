"""A GREP of a large folder in the real window: while it runs the window answers (the key box
takes what is typed, the accessibility layer's questions are answered, each before the search
ends; how long each answer took is printed, not judged, as it depends on the machine); Esc stops it midway
with the result so far, and the program says it was stopped; so does Esc in a message box the
search shows for each file. The screenshots show the message
pane's progress and its last word. The folder is built from the shared corpus; when the search ends before it could
be stopped, the folder is made four times larger and the test begins again, so that a fast
machine only takes longer. Run under dbus-run-session and xvfb-run; see CMakeLists.txt."""

import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from accessible import application, control_panel
from desktop_window import DesktopWindow, main
from desktop_window import wait_for, xdotool

ARGS = None
# A gap key: almost every line has a candidate place for it, to be read and matched, so that
# the search takes its time; it has no hit.
KEY = "の？夢十夜"
PROBES = 10
STOPPED = "zanod: 検索を中止しました."
ENDED = "zanod: 検索を終了しました."


class SearchStopTest(unittest.TestCase):
    def setUp(self):
        self.corpus = ARGS.shared / "corpus"
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="zanod-stop-"))
        self.addCleanup(shutil.rmtree, self.folder, True)
        # One of the works, then many copies of a file of about a megabyte without
        # any: one file's data, linked under many names.
        shutil.copyfile(self.corpus / "yumejuya_799_ruby_6024.txt", self.folder / "00000.txt")
        self.large = self.folder.parent / (self.folder.name + ".data")
        self.addCleanup(lambda: self.large.unlink(missing_ok=True))
        works = [(self.corpus / name).read_bytes()
                 for name in ("aketsukiyo_55659_ruby_51157.txt", "kumonoito_92_ruby_164.txt")]
        self.large.write_bytes(b"".join(works) * 14)
        self.files = 0

    def add_files(self, count):
        for number in range(self.files + 1, count + 1):
            os.link(self.large, self.folder / f"{number:05d}.txt")
        self.files = count

    def cli_grep(self, pattern):
        return subprocess.run([ARGS.cli, "grep", "--encoding", "cp932", "--dir", str(self.folder), "--variants",
                               str(self.corpus / "itaiji.txt"), "--key", KEY.encode("cp932"), pattern],
                              capture_output=True, check=True).stdout

    def test_a_grep_of_a_large_folder_stops_midway_and_the_window_answers_meanwhile(self):
        for files in (256, 1024, 4096, 16384):
            self.add_files(files)
            answers = self.stop_midway()
            if answers is not None:
                break
        else:
            self.fail("every search ended before it could be stopped")
        print(f"\n{self.files} files; the window answered in {', '.join(f'{a * 1000:.0f}' for a in answers)} ms",
              file=sys.stderr)

    def test_esc_in_the_box_of_each_file_stops_the_whole_search(self):
        folder = self.folder / "boxes"
        folder.mkdir()
        for name in "abcdefgh":
            (folder / f"{name}.txt").write_bytes(b"key\r\n")  # "?.txt": a pattern of the list would leave the field empty
        profile = b"\r\n".join([b"[Zanod]", b"FilePattern=?.txt", b"SearchPath=" + str(folder).encode(),
                                b"SearchString=key", b"ItaijiPath=" + str(folder / "missing.txt").encode()]) + b"\r\n"
        window = DesktopWindow(ARGS.program, profile, ("--embedding",), ARGS.artifacts)
        self.addCleanup(window.cleanup)
        window.focus_main()
        window.keys("alt+g")
        # Each file's search tells that the variant file is missing; the box has a button that
        # stops the search, which Esc chooses.
        window.wait_message(1)
        box = wait_for(lambda: next((w for w in window.others() if w != window.main), None), "the message box")
        window.screenshot("search-box-with-stop")
        xdotool("windowfocus", "--sync", box)
        window.keys("Escape")
        window.wait_closed(box)
        window.answer_message_over(2)
        self.assertEqual(window.messages(), ["Error: 異体字ファイルが見つかりません", STOPPED])
        self.assertEqual(window.close(), 0)

    def stop_midway(self):
        """Runs the GREP, asks the window questions while it runs and stops it: the times the
        answers took, or None when the search ended first. A window that did not answer while the
        search ran would answer only once it ended, and so never be stopped midway."""
        profile = b"\r\n".join([b"[Zanod]", b"FilePattern=?????.txt", b"SearchPath=" + str(self.folder).encode(),
                                b"SearchString=" + KEY.encode("cp932"),
                                b"ItaijiPath=" + str(self.corpus / "itaiji.txt").encode()]) + b"\r\n"
        window = DesktopWindow(ARGS.program, profile, ("--embedding",), ARGS.artifacts)
        self.addCleanup(window.cleanup)
        app = application(window.process.pid)
        bar = control_panel(app, "検索語")
        key = next(c for c in bar.children() if c.role == "text")
        self.assertEqual(key.text(), KEY)

        # The keyboard goes to the key box, at the end of the key.
        window.focus_main()
        x, y, width, height = key.rect
        xdotool("mousemove", str(x + width // 2), str(y + height // 2))
        xdotool("click", "1")
        window.keys("End")
        window.keys("alt+g")
        answers = []
        typed = KEY
        for _ in range(PROBES):
            if window.messages():
                break
            # A question of the accessibility layer is answered by the window's own thread.
            asked = time.monotonic()
            key.text()
            answers.append(time.monotonic() - asked)
            # A key pressed goes into the key box at once (unless the search ended and its
            # message box took the keyboard).
            typed += "x"
            pressed = time.monotonic()
            window.keys("x")
            while key.text() != typed and not window.messages():
                time.sleep(0.002)
                self.assertLess(time.monotonic() - pressed, 60, "the key typed never reached the key box")
            answers.append(time.monotonic() - pressed)
        window.screenshot("search-running")
        if not window.messages():
            window.keys("Escape")  # on the key box, which has the keyboard
        window.wait_message(1)
        # A search that has ended was running for none or only some of the answers: it is too
        # short to be stopped (and Esc may have closed its message box).
        if window.messages() != [STOPPED]:
            self.assertEqual(window.messages(), [ENDED])
            time.sleep(1)
            if len(window.others()) > 1:
                window.answer_message_over(1)
            self.assertEqual(window.close(), 0)
            return None
        window.answer_message_over(1)
        window.screenshot("search-stopped")

        # The result so far: every file before the one it stopped in, whole, and the start of that one.
        result = window.view_text()
        names = re.findall(rb"\[File# [^\r\n]*/(\d{5})\.txt\]\r\n", result)
        self.assertGreater(len(names), 1)
        self.assertLess(len(names), self.files + 1)
        first = self.cli_grep("00000.txt")
        other = self.cli_grep("00001.txt")
        whole = first + b"".join(other.replace(b"00001.txt]", name + b".txt]") for name in names[1:-1])
        self.assertTrue(result.startswith(whole), result[-300:])
        last = other.replace(b"00001.txt]", names[-1] + b".txt]")
        self.assertTrue(last.startswith(result[len(whole):]), result[len(whole):])
        self.assertEqual(window.close(), 0)
        return answers


if __name__ == "__main__":
    main(sys.modules[__name__])
