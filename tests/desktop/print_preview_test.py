"""Print preview in the real window, with no printer installed: File > 印刷ﾌﾟﾚﾋﾞｭｰ after a KWIC
search opens the preview with the result on its page, and closing it leaves the view as it was.
The page itself is checked against the print face in print_page_test.cpp. Run under xvfb-run;
see CMakeLists.txt."""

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


class PrintPreviewTest(unittest.TestCase):
    def test_the_preview_shows_the_result_and_closes_back_to_the_view(self):
        data = ARGS.data
        profile = b"\r\n".join([b"[Zanod]", b"SearchString=" + "学".encode("cp932"), b"FilePattern=sample.db",
                                b"SearchPath=" + str(data).encode(),
                                b"ItaijiPath=" + str(data / "itaiji.txt").encode()]) + b"\r\n"
        window = DesktopWindow(ARGS.program, profile, ("--embedding",), ARGS.artifacts)
        self.addCleanup(window.cleanup)
        window.focus_main()
        window.keys("alt+s")
        window.answer_message_over(1)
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
