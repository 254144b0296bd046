"""The toolbar in the real window: dragged by its gripper off the frame, it floats in a window of
its own whose buttons still run their commands; dragged onto the frame's left edge, it docks
there and runs down that side, while the search bar stays at the top. The View menu hides and
shows it. Run under xvfb-run; see CMakeLists.txt."""

import pathlib
import sys
import unittest

from desktop_window import RES, DesktopWindow, find_picture, main, read_xpm, screenshot_pixels
from zanod_window import wait_for, xdotool

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
from sample_profile import sample_profile  # noqa: E402

ARGS = None
GRIPPER = 4  # how far in from the toolbar's starting edge its gripper is
TOOLBAR_ROWS = 80  # the menu bar and the toolbar docked at the top
KWIC = read_xpm(RES / "tool_kwic.xpm")


class ToolbarTest(unittest.TestCase):
    def test_the_toolbar_floats_and_docks_again_on_the_left(self):
        window = DesktopWindow(ARGS.program, sample_profile("学", ARGS.data), ("--embedding",), ARGS.artifacts)
        self.addCleanup(window.cleanup)
        window.focus_main()
        # Off the screen's corner, so that the frame's left edge has room beside it.
        xdotool("windowmove", "--sync", window.main, "200", "100")
        _, top = wait_for(lambda: find_picture(screenshot_pixels(window.main), KWIC, TOOLBAR_ROWS), "the toolbar")
        row = top + len(KWIC) // 2

        before = window.others()
        window.drag(window.main, (GRIPPER, row), window.main, (400, 300))
        floating = window.new_window(before, "the floating toolbar")
        self.assertIsNone(find_picture(screenshot_pixels(window.main), KWIC, TOOLBAR_ROWS))
        x, y = wait_for(lambda: find_picture(screenshot_pixels(floating), KWIC), "the floating KWIC button")
        xdotool("mousemove", "--window", floating, str(x + 8), str(y + 8))
        xdotool("click", "1")
        window.answer_message_over(1, floating)
        self.assertEqual(window.messages(), ["zanod: 検索を終了しました."])

        # The message box's closing put the frame over the floating toolbar; a window manager
        # would keep the toolbar above its frame, and there is none here.
        xdotool("windowraise", floating)
        _, floating_height = window.size(floating)
        # Just outside the frame's left edge, where a toolbar docks.
        window.drag(floating, (GRIPPER, floating_height // 2), window.main, (-10, 300))
        window.wait_closed(floating)
        left = wait_for(lambda: find_picture(screenshot_pixels(window.main), KWIC, left_columns=40),
                        "the KWIC button on the left edge")
        self.assertGreater(left[1], TOOLBAR_ROWS)  # down the side, below the bars at the top
        window.screenshot("toolbar-left")
        self.assertEqual(window.close(), 0)

    def test_the_view_menu_hides_and_shows_the_toolbar(self):
        window = DesktopWindow(ARGS.program, sample_profile("", ARGS.data), ("--embedding",), ARGS.artifacts)
        self.addCleanup(window.cleanup)
        toolbar = lambda: find_picture(screenshot_pixels(window.main), KWIC, TOOLBAR_ROWS)  # noqa: E731
        wait_for(toolbar, "the toolbar")
        window.menu("v", "t")
        wait_for(lambda: not toolbar(), "the toolbar to go")
        window.menu("v", "t")
        wait_for(toolbar, "the toolbar to come back")
        self.assertEqual(window.close(), 0)


if __name__ == "__main__":
    main(sys.modules[__name__])
