"""The hit tables and the dispersion plot in the real window: opened from their menu after a KWIC
search of the sample, the plot's strokes found in its picture by their colours, the plot laid
out anew when its window is resized and when a new search brings a new result (before its
closing message is answered), and a click on a
stroke selecting that hit's line in the view, also once the result is sorted; a search cut short
by a full result buffer marked where it stopped (read back by copying it and taking it into the
key box with 検索語CLIP, whose text the accessibility layer reads), and a new document emptying
it. Run under dbus-run-session
and xvfb-run; see CMakeLists.txt."""

import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

from accessible import application, control_panel, top_window
from desktop_window import DesktopWindow, main, screenshot_pixels
from desktop_window import wait_for, xdotool

ARGS = None
FORM_COLOURS = [(0x00, 0x72, 0xB2), (0xD5, 0x5E, 0x00)]  # the base spelling's, the variant's
STOP_COLOUR = (0xD0, 0x00, 0x00)  # the line where a search cut short stopped reading
BAND_ROWS = 20  # a stroke spans its band, taller than this; a legend swatch does not


def stroke_columns(pixels, colour):
    """The columns, left to right, where a stroke of the colour stands, and a row through them."""
    rows_of = {}
    for y, row in enumerate(pixels):
        for x, pixel in enumerate(row):
            if pixel == colour:
                rows_of.setdefault(x, []).append(y)
    columns = sorted(x for x, rows in rows_of.items() if len(rows) >= BAND_ROWS)
    # A stroke two pixels wide is one stroke.
    strokes = [x for x in columns if x - 1 not in columns]
    middle = (min(rows_of[strokes[0]]) + max(rows_of[strokes[0]])) // 2 if strokes else None
    return strokes, middle


def svg_stroke_positions(svg, forms):
    """Each form's stroke positions in the SVG plot of one band, as fractions of the band."""
    space = {"svg": "http://www.w3.org/2000/svg"}
    band = ElementTree.parse(svg).getroot().find("svg:g[@class='band']", space)
    frame = band.find("svg:rect[@class='frame']", space)
    left, width = float(frame.get("x")), float(frame.get("width"))
    positions = [[] for _ in range(forms)]
    for hit in band.findall("svg:line[@class='hit']", space):
        positions[int(hit.get("data-form"))].append((float(hit.get("x1")) - left) / width)
    return positions


def near(columns, x, pixels):
    return any(abs(column - x) <= pixels for column in columns)


class ChartsTest(unittest.TestCase):
    def setUp(self):
        data = ARGS.data
        self.profile = "\r\n".join(["[Zanod]", "SearchString=国", "FilePattern=sample.db", f"SearchPath={data}",
                                    "Delimiter=【", "KwicPosStart=【", "KwicPosEnd=】", "ExceptStart=《",
                                    "ExceptEnd=》", f"ItaijiPath={data / 'itaiji.txt'}", ""]).encode("cp932")
        self.window = DesktopWindow(ARGS.program, self.profile, ("--embedding",), ARGS.artifacts)
        self.addCleanup(self.window.cleanup)

    def result_lines(self, key, *options):
        run = subprocess.run([ARGS.cli, "kwic", "--encoding", "utf-8", "--profile", str(self.window.profile),
                              "--key", key, *options, str(ARGS.data / "sample.db")], capture_output=True, check=True)
        return run.stdout.decode("utf-8").split("\r\n")

    def plot_positions(self, key, forms):
        """The stroke positions of each form in the command line's plot of the same search."""
        with tempfile.TemporaryDirectory() as directory:
            svg = f"{directory}/plot.svg"
            self.result_lines(key, "--plot", svg)
            return svg_stroke_positions(svg, forms)

    def assert_strokes_at(self, found, positions):
        """The strokes found in the window stand where the plot's positions put them. Hits a pixel
        or two apart share a column, so each hit must have a stroke near it and each stroke a hit,
        measured along the band the outermost strokes span."""
        columns = [x for strokes, _ in found for x in strokes]
        everywhere = [p for form in positions for p in form]
        first, last = min(everywhere), max(everywhere)
        scale = (max(columns) - min(columns)) / (last - first) if last > first else 0
        for strokes, form in zip((strokes for strokes, _ in found), positions):
            expected = [min(columns) + (p - first) * scale for p in form]
            self.assertLessEqual(len(strokes), len(expected))
            for x in expected:
                self.assertTrue(near(strokes, x, 3), f"no stroke near {x:.1f} among {strokes}")
            for x in strokes:
                self.assertTrue(near(expected, x, 3), f"the stroke at {x} is no hit's, {expected}")

    def search(self, count):
        self.window.focus_main()
        self.window.keys("alt+s")
        self.window.answer_message_over(count, *self.charts)

    def strokes(self, plot, forms):
        """The strokes of each form once the plot shows them all."""
        def drawn():
            pixels = screenshot_pixels(plot)
            found = [stroke_columns(pixels, FORM_COLOURS[form]) for form in range(forms)]
            return found if all(strokes for strokes, _ in found) else None
        return wait_for(drawn, "the plot's strokes")

    def into_key(self, key, text):
        x, y, width, height = key.rect
        xdotool("mousemove", str(x + width // 2), str(y + height // 2))
        xdotool("click", "1")
        self.window.keys("ctrl+a")
        self.window.type(text)
        wait_for(lambda: key.text() == text, f"{text} in the key box")

    def click_stroke(self, plot, x, y, expected, key):
        """Clicks the stroke at (x, y) of the plot and waits for the view's selection, copied and
        taken into the key box by 検索語CLIP, to be the line expected."""
        xdotool("mousemove", "--window", plot, str(x), str(y))
        xdotool("click", "1")
        self.window.focus_main()
        self.window.keys("ctrl+c", "alt+r")
        wait_for(lambda: key.text() == expected, f"the line {expected} in the key box")

    def test_the_plot_follows_the_result_and_a_click_on_a_stroke_selects_its_line(self):
        window = self.window
        self.charts = []
        key = next(c for c in control_panel(application(window.process.pid), "検索語").children()
                   if c.role == "text")
        self.search(1)
        lines = self.result_lines("国")

        tables = window.open_window("the hit tables", "o", "t")
        self.charts.append(tables)
        xdotool("windowmove", tables, "900", "0")
        plot = window.open_window("the dispersion plot", "o", "d")
        self.charts.append(plot)
        # Below the main window, which comes to the top whenever it takes the keyboard.
        xdotool("windowmove", plot, "0", "650")
        xdotool("windowsize", plot, "820", "150")
        (base, middle), (variant, _) = self.strokes(plot, 2)
        # Ten hits, five of each spelling, in one band.
        self.assertEqual((len(base), len(variant)), (5, 5))
        window.screenshot("dispersion-plot")

        # A wider window spreads the strokes along a wider band.
        xdotool("windowsize", plot, "1100", "150")
        (wider, _), _ = wait_for(lambda: (lambda found: found[0][0][-1] > base[-1] + 200 and found)(
            self.strokes(plot, 2)), "the plot to widen")
        self.assertEqual(len(wider), 5)

        # The first stroke of the variant is the first line that shows 國 as its hit.
        (_, middle), (variant, _) = self.strokes(plot, 2)
        expected = next(line for line in lines[3:] if "［國］" in line)  # after the key header
        self.click_stroke(plot, variant[0], middle, expected, key)
        window.screenshot("dispersion-plot-clicked")

        # Sorted by the left context, the result puts that line elsewhere; the plot stays as it
        # was, and the stroke still finds its line.
        before_sort = self.strokes(plot, 2)
        self.assertNotEqual(self.result_lines("国", "--sort", "left").index(expected), lines.index(expected))
        window.menu("o", "l")  # 並べ替え > 左文脈
        self.into_key(key, "x")
        self.click_stroke(plot, variant[0], middle, expected, key)
        self.assertEqual(self.strokes(plot, 2), before_sort)

        # A new search of another key draws its own strokes, as many of each form as it finds,
        # while its closing message is still open.
        self.into_key(key, "学")
        window.focus_main()
        window.keys("alt+s")
        window.wait_message(2)
        # The key header lists every form, so the hits are counted in the lines after it.
        expected_counts = [sum(f"［{form}］" in line for line in self.result_lines("学")[3:]) for form in "学學"]
        positions = self.plot_positions("学", 2)
        self.assertEqual([len(form) for form in positions], expected_counts)
        found = wait_for(lambda: (lambda found: found[0][0] != wider and found)(self.strokes(plot, 2)),
                         "the new result's plot")
        self.assert_strokes_at(found, positions)
        window.screenshot("dispersion-plot-new-result")
        window.answer_message_over(2, *self.charts)

        # A new document is no result: the plot has no strokes left.
        window.menu("f", "n")
        wait_for(lambda: not any(stroke_columns(screenshot_pixels(plot), colour)[0] for colour in FORM_COLOURS),
                 "the plot to empty")
        self.assertEqual(window.toolkit_complaints(), [])

    def test_the_plot_marks_where_a_search_cut_short_by_a_full_result_stopped(self):
        folder = pathlib.Path(tempfile.mkdtemp(prefix="zanod-full-"))
        self.addCleanup(shutil.rmtree, folder, True)
        # Far more hit lines than the result buffer takes.
        (folder / "many.db").write_bytes("".join(f"【巻一・{n}】国の春。" for n in range(60000)).encode("cp932"))
        profile = self.profile.replace(b"FilePattern=sample.db", b"FilePattern=many.db").replace(
            b"SearchPath=" + str(ARGS.data).encode(), b"SearchPath=" + str(folder).encode())
        window = DesktopWindow(ARGS.program, profile, ("--embedding",), ARGS.artifacts)
        self.addCleanup(window.cleanup)
        plot = window.open_window("the dispersion plot", "o", "d")
        xdotool("windowmove", plot, "0", "650")
        window.focus_main()
        window.keys("alt+s")
        window.answer_message_over(1, plot)  # the full buffer's
        window.answer_message_over(2, plot)
        self.assertEqual(window.messages(), ["Error: 検索結果が結果バッファに収まらないため、検索を中止しました",
                                             "zanod: 検索を終了しました."])
        red = wait_for(lambda: sum(row.count(STOP_COLOUR) for row in screenshot_pixels(plot)), "the stop's mark")
        window.screenshot("dispersion-plot-stopped")
        self.assertGreater(red, 10)


    def test_the_tables_of_a_kwic_of_many_files_count_each_file_too(self):
        folder = pathlib.Path(tempfile.mkdtemp(prefix="zanod-files-"))
        self.addCleanup(shutil.rmtree, folder, True)
        for name, text in (("a.txt", "【巻一・１】国と國"), ("b.txt", "【巻一・１】国")):
            (folder / name).write_bytes(text.encode("cp932"))
        profile = self.profile.replace(b"FilePattern=sample.db", b"FilePattern=?.txt").replace(
            b"SearchPath=" + str(ARGS.data).encode(), b"SearchPath=" + str(folder).encode())
        window = DesktopWindow(ARGS.program, profile + b"\r\n[Zanod Options]\r\nKwicAllFiles=1\r\n", ("--embedding",),
                               ARGS.artifacts)
        self.addCleanup(window.cleanup)
        tables = window.open_window("the hit tables", "o", "t")
        xdotool("windowmove", tables, "900", "0")
        shown = top_window(application(window.process.pid), "表記・所在の集計表")

        def files_caption_showing():
            return any(c.name == "ファイルごとの件数 (表記別)" and c.showing() for c in shown.descendants())

        self.assertFalse(files_caption_showing())  # no result yet
        window.focus_main()
        window.keys("alt+s")
        window.answer_message_over(1, tables)
        wait_for(files_caption_showing, "the files' table")
        window.screenshot("hit-tables-of-files")
        # A GREP of the same files is no KWIC of many files: its tables are as they always were.
        window.focus_main()
        window.keys("alt+g")
        window.answer_message_over(2, tables)
        wait_for(lambda: not files_caption_showing(), "the files' table to go")
        self.assertEqual(window.toolkit_complaints(), [])


if __name__ == "__main__":
    main(sys.modules[__name__])
