"""Files and folders dropped on the real window, dragged from a window of another program
(drag_source.py) as from a file manager: a file sets the search directory and the file field, a
folder the directory, several files the file field's list. The bar's texts are read through the
accessibility layer. Run under dbus-run-session
and xvfb-run; see CMakeLists.txt."""

import pathlib
import subprocess
import sys
import tempfile
import time
import unittest

from accessible import application, control_panel
from desktop_window import DesktopWindow, main
from desktop_window import wait_for, window_geometry, xdotool

ARGS = None
SOURCE = pathlib.Path(__file__).resolve().parent / "drag_source.py"


class DropTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = pathlib.Path(folder.name)
        (self.root / "works" / "inner").mkdir(parents=True)
        for name in ("a.txt", "b.txt"):
            (self.root / "works" / name).write_bytes(b"key\r\n")
        profile = b"[Zanod]\r\nFilePattern=*.db\r\nSearchPath=" + str(self.root).encode() + b"\r\n"
        self.window = DesktopWindow(ARGS.program, profile, ("--embedding",), ARGS.artifacts)
        self.addCleanup(self.window.cleanup)
        self.bar = control_panel(application(self.window.process.pid), "検索語")
        file_field = [c for c in self.bar.children() if c.role == "combo box"][0]
        self.file_text = next(c for c in file_field.descendants() if c.role == "text")

    def drop(self, *paths):
        """Drags the paths from the other program's window onto the middle of the view."""
        source = subprocess.Popen([sys.executable, str(SOURCE), *map(str, paths)], stdout=subprocess.PIPE, text=True)
        self.addCleanup(source.stdout.close)
        self.addCleanup(source.wait)
        self.addCleanup(source.kill)
        found = wait_for(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(source.pid)],
                                                capture_output=True, text=True).stdout.split(), "the drag source")
        window = found[0]
        xdotool("windowmove", "--sync", window, "1000", "100")
        geometry = window_geometry(window)
        x0, y0 = int(geometry["X"]) + 80, int(geometry["Y"]) + 80
        main = window_geometry(self.window.main)
        x1, y1 = int(main["X"]) + 450, int(main["Y"]) + 400
        xdotool("mousemove", "--sync", str(x0), str(y0))
        xdotool("mousedown", "1")
        steps = 40
        for step in range(1, steps + 1):
            xdotool("mousemove", "--sync", str(x0 + (x1 - x0) * step // steps), str(y0 + (y1 - y0) * step // steps))
        # The target answers each move in its turn; a few more over it let it say it takes the drop.
        for dx in (1, 0, 1, 0):
            xdotool("mousemove", "--sync", str(x1 + dx), str(y1))
            time.sleep(0.05)
        xdotool("mouseup", "1")
        self.assertEqual(source.stdout.readline().strip(), "dropped")
        source.kill()

    def directory(self):
        """The search directory, as the bar's label shows it."""
        return next((c.name for c in self.bar.children() if c.role == "label" and c.name.startswith("/")), None)

    def test_a_file_a_folder_and_several_files_dropped(self):
        works = self.root / "works"
        self.assertEqual(self.directory(), str(self.root))
        self.drop(works / "a.txt")
        wait_for(lambda: self.file_text.text() == "a.txt", "the file's name in the file field")
        self.assertEqual(self.directory(), str(works))

        self.drop(works / "inner")
        wait_for(lambda: self.directory() == str(works / "inner"), "the folder as the search directory")
        self.assertEqual(self.file_text.text(), "a.txt")

        self.drop(works / "a.txt", works / "b.txt")
        wait_for(lambda: self.file_text.text() == "a.txt;b.txt", "both names in the file field")
        self.assertEqual(self.directory(), str(works))
        self.assertEqual(self.window.messages(), [])
        self.assertEqual(self.window.toolkit_complaints(), [])


if __name__ == "__main__":
    main(sys.modules[__name__])
