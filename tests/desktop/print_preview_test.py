"""Printing in the real window, with no printer installed: File > 印刷ﾌﾟﾚﾋﾞｭｰ after a KWIC
search opens the preview with the result on its page, and closing it leaves the view as it was;
File > 印刷 prints the result through the print dialog's "Print to File" into a PDF that holds
its Japanese text. The page itself is checked against the print face in print_page_test.cpp.
Run under xvfb-run; see CMakeLists.txt."""

import pathlib
import subprocess
import sys
import unittest

from desktop_window import DesktopWindow, main, screenshot_pixels, wait_for

ARGS = None
WHITE = (255, 255, 255)


def page_ink(pixels):
    """The dark pixels inside the white page of a preview."""
    rows = [y for y, row in enumerate(pixels) if row.count(WHITE) > len(row) // 4]
    columns = [x for x in range(len(pixels[0])) if any(pixels[y][x] == WHITE for y in rows[::8])]
    return sum(1 for y in rows for x in range(columns[0], columns[-1]) if max(pixels[y][x]) < 128)


def pdf_text(path):
    """The text of a PDF, or None while it is not whole yet."""
    done = subprocess.run(["pdftotext", "-layout", str(path), "-"], capture_output=True)
    return done.stdout.decode("utf-8") if done.returncode == 0 and done.stdout.strip() else None


class PrintPreviewTest(unittest.TestCase):
    def start_with_result(self):
        """The window with the KWIC result of the sample for 学."""
        data = ARGS.data
        profile = b"\r\n".join([b"[Zanod]", b"SearchString=" + "学".encode("cp932"), b"FilePattern=sample.db",
                                b"SearchPath=" + str(data).encode(),
                                b"ItaijiPath=" + str(data / "itaiji.txt").encode()]) + b"\r\n"
        window = DesktopWindow(ARGS.program, profile, ("--embedding",), ARGS.artifacts)
        self.addCleanup(window.cleanup)
        window.focus_main()
        window.keys("alt+s")
        window.answer_message_over(1)
        return window

    def test_the_print_dialog_prints_the_result_into_a_pdf_file(self):
        window = self.start_with_result()
        result = window.view_text()
        window.open_window("the print dialog", "f", "p")
        # The dialog's one printer here is "Print to File"; it writes a PDF where the program
        # runs, named in the desktop's language (出力.pdf).
        window.keys("Down")
        window.keys("alt+p")
        pdfs = lambda: list(pathlib.Path(window.dir).glob("*.pdf"))  # noqa: E731
        text = wait_for(lambda: pdfs() and pdf_text(pdfs()[0]), "the PDF")
        for line in result.decode("cp932").split("\r\n")[:6]:
            for word in line.split():
                self.assertIn(word, text)
        self.assertEqual(window.view_text(), result)
        self.assertEqual(window.close(), 0)

    def test_the_printer_set_up_opens_and_cancels_without_a_printer(self):
        window = self.start_with_result()
        result = window.view_text()
        dialog = window.open_window("the printer set-up", "f", "r")
        window.keys("Escape")
        window.wait_closed(dialog)
        self.assertEqual(window.view_text(), result)
        self.assertEqual(window.close(), 0)

    def test_the_preview_shows_the_result_and_closes_back_to_the_view(self):
        window = self.start_with_result()
        result = window.view_text()
        preview = window.open_window("the print preview", "f", "v")
        wait_for(lambda: page_ink(screenshot_pixels(preview)) > 0, "the result on the preview's page")
        window.screenshot("print-preview")
        window.keys("Escape")
        window.wait_closed(preview)
        self.assertEqual(window.view_text(), result)
        self.assertEqual(window.close(), 0)


if __name__ == "__main__":
    main(sys.modules[__name__])
