"""The toolbar in the real window: dragged by its gripper off the frame, it floats in a window of
its own whose buttons still run their commands; dragged onto the frame's left edge, it docks
there and runs down that side, while the search bar stays at the top. The View menu hides and
shows it. The next start finds the window and the toolbar where they were left. Run under
xvfb-run; see CMakeLists.txt."""

import pathlib
import sys
import unittest

from desktop_window import RES, DesktopWindow, find_picture, main, read_xpm, screenshot_pixels
from zanod_window import wait_for, window_geometry, xdotool

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
from sample_profile import sample_profile  # noqa: E402

ARGS = None
GRIPPER = 4  # how far in from the toolbar's starting edge its gripper is
TOOLBAR_ROWS = 80  # the menu bar and the toolbar docked at the top
KWIC = read_xpm(RES / "tool_kwic.xpm")


def docked_at_the_top(window):
    return find_picture(screenshot_pixels(window.main), KWIC, TOOLBAR_ROWS)


def docked_on_the_left(window):
    return find_picture(screenshot_pixels(window.main), KWIC, left_columns=40)


def float_toolbar(window):
    """Drags the toolbar docked at the top off the frame by its gripper; returns its window."""
    _, top = wait_for(lambda: docked_at_the_top(window), "the toolbar")
    before = window.others()
    window.drag(window.main, (GRIPPER, top + len(KWIC) // 2), window.main, (400, 300))
    return window.new_window(before, "the floating toolbar")


def dock_on_the_left(window, floating):
    """Drags the floating toolbar by its gripper to just outside the frame's left edge, where
    a toolbar docks."""
    # Closing a message box puts the frame over the floating toolbar; a window manager would
    # keep the toolbar above its frame, and there is none here.
    xdotool("windowraise", floating)
    _, floating_height = window.size(floating)
    window.drag(floating, (GRIPPER, floating_height // 2), window.main, (-10, 300))
    window.wait_closed(floating)
    return wait_for(lambda: docked_on_the_left(window), "the KWIC button on the left edge")


def place(window):
    fields = window_geometry(window)
    return tuple(int(fields[name]) for name in ("X", "Y", "WIDTH", "HEIGHT"))


class ToolbarTest(unittest.TestCase):
    def start(self, profile):
        window = DesktopWindow(ARGS.program, profile, ("--embedding",), ARGS.artifacts)
        self.addCleanup(window.cleanup)
        window.focus_main()
        # Off the screen's corner, so that the frame's left edge has room beside it.
        xdotool("windowmove", "--sync", window.main, "200", "100")
        return window

    def test_the_toolbar_floats_and_docks_again_on_the_left(self):
        window = self.start(sample_profile("学", ARGS.data))
        floating = float_toolbar(window)
        self.assertIsNone(docked_at_the_top(window))
        x, y = wait_for(lambda: find_picture(screenshot_pixels(floating), KWIC), "the floating KWIC button")
        xdotool("mousemove", "--window", floating, str(x + 8), str(y + 8))
        xdotool("click", "1")
        window.answer_message_over(1, floating)
        self.assertEqual(window.messages(), ["zanod: 検索を終了しました."])

        left = dock_on_the_left(window, floating)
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

    def test_the_next_start_finds_the_window_and_the_toolbar_where_they_were_left(self):
        for toolbar_place in ("left", "floating"):
            with self.subTest(toolbar=toolbar_place):
                window = self.start(sample_profile("", ARGS.data))
                xdotool("windowmove", "--sync", window.main, "150", "120")
                xdotool("windowsize", "--sync", window.main, "1000", "650")
                floating = float_toolbar(window)
                if toolbar_place == "left":
                    dock_on_the_left(window, floating)
                else:
                    xdotool("windowmove", "--sync", floating, "900", "600")
                    floating_place = wait_for(lambda: place(floating)[:2] == (900, 600) and place(floating),
                                              "the floating toolbar to move")
                frame_place = place(window.main)
                self.assertEqual(window.close(), 0)

                again = DesktopWindow(ARGS.program, window.profile.read_bytes(), ("--embedding",), ARGS.artifacts)
                self.addCleanup(again.cleanup)
                self.assertEqual(place(again.main), frame_place)
                if toolbar_place == "left":
                    wait_for(lambda: docked_on_the_left(again), "the toolbar on the left edge")
                else:
                    floating = again.new_window({again.main}, "the floating toolbar")
                    self.assertEqual(place(floating), floating_place)
                    self.assertIsNone(docked_at_the_top(again))
                self.assertEqual(again.close(), 0)


if __name__ == "__main__":
    main(sys.modules[__name__])
