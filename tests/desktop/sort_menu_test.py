"""The sort menu 並べ替え(&O) in the real window: greyed until a KWIC result has hits, each
order rewriting the view as the command line's --sort writes the same search, the order in use
checked, and back to the file's order; greyed while the view holds text the user typed into
it, which stays, and offered again once that typing is undone; after a GREP search it is
greyed again. File > export writes the hits in the
order shown, as the command line's --format does. The menu's items
are read through the accessibility layer, the view's text through File > Save As. Run under
dbus-run-session and xvfb-run; see CMakeLists.txt."""

import pathlib
import subprocess
import sys
import unittest

from accessible import application
from desktop_window import DesktopWindow, main, wait_for

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
from sample_profile import sample_profile  # noqa: E402

ARGS = None
KEY = "学"
FINISHED = "zanod: 検索を終了しました."
ORDERS = [("キーと右文脈(&R)", "r", "right"), ("左文脈(&L)", "l", "left"), ("所在情報(&P)", "p", "location")]
FILE_ORDER = "ファイル内の順(&F)"


def menu_items(app):
    """The items of the sort menu by their labels, as the accessibility layer has them."""
    def find():
        for control in app.descendants():
            if control.role == "menu" and control.name.startswith("並べ替え"):
                return {item.name: item for item in control.children()}
        return None
    return wait_for(find, "the sort menu")


def states(item):
    from gi.repository import Atspi
    state = item.accessible.get_state_set()
    return state.contains(Atspi.StateType.SENSITIVE), state.contains(Atspi.StateType.CHECKED)


class SortMenuTest(unittest.TestCase):
    def cli(self, profile, *options):
        """The result text of the command line's KWIC search of the sample with the window's
        settings, in CP932."""
        run = subprocess.run([ARGS.cli, "kwic", "--profile", str(profile), "--encoding", "cp932", *options,
                              str(ARGS.data / "sample.db")], capture_output=True, check=True)
        return run.stdout

    def test_each_order_rewrites_the_result_as_the_command_line_sorts_it(self):
        window = DesktopWindow(ARGS.program, sample_profile(KEY, ARGS.data), ("--embedding",), ARGS.artifacts)
        self.addCleanup(window.cleanup)
        profile = window.dir / "cli.ini"
        profile.write_bytes(sample_profile(KEY, ARGS.data))
        app = application(window.process.pid)
        items = menu_items(app)
        labels = [label.replace("&", "") for label, _, _ in ORDERS] + [FILE_ORDER.replace("&", "")]
        # The orders come first; after a separator, the hit tables and the plot.
        self.assertEqual(list(items)[:len(labels)], labels)
        item = {label: items[label] for label in labels}

        def shown_states():
            """The states of the items as the menu shows them when it opens (it is brought up to
            date then), before it is closed again."""
            window.menu("o")
            shown = [states(control) for control in item.values()]
            window.keys("Escape")
            return shown

        # Nothing to sort yet: the choices are greyed.
        self.assertEqual([offered for offered, _ in shown_states()], [False] * 4)

        window.focus_main()
        window.keys("alt+s")
        window.answer_message_over(1)
        self.assertEqual(window.messages(), [FINISHED])
        searched = window.view_text()
        self.assertEqual(searched, self.cli(profile))
        self.assertEqual(shown_states(), [(True, False)] * 3 + [(True, True)])

        for (_, mnemonic, order), name in zip(ORDERS, labels):
            window.menu("o", mnemonic)
            sorted_text = window.view_text()
            self.assertEqual([checked for _, checked in shown_states()], [label == name for label in labels], order)
            self.assertEqual(sorted_text, self.cli(profile, "--sort", order), order)
            # The sample stands in the order of its volumes, which the natural order of the
            # locations keeps; the other orders move its lines.
            (self.assertEqual if order == "location" else self.assertNotEqual)(sorted_text, searched, order)
            # The key header stays on top.
            self.assertEqual(sorted_text.split(b"\r\n")[:3], searched.split(b"\r\n")[:3])
        window.screenshot("sorted-by-location")

        # File > export writes the hits in the order shown, as TSV in UTF-8 by default.
        exported = window.dir / "hits.tsv"
        window.save_as(exported, ask=("f", "e"))
        self.assertEqual(exported.read_bytes(), self.cli(profile, "--sort", "location", "--format", "tsv",
                                                         "--encoding", "utf-8"))

        window.menu("o", "f")
        self.assertEqual(window.view_text(), searched)
        self.assertEqual(shown_states()[3], (True, True))

        # Text typed into the view is the user's: the orders are greyed and leave it alone, also
        # once it is saved. The export still writes the search's hits.
        window.menu("o", "r")
        window.focus_main()
        window.keys("F6", "ctrl+Home")
        window.type("#")
        edited = b"#" + self.cli(profile, "--sort", "right")
        self.assertEqual(window.view_text(), edited)
        self.assertEqual(shown_states(), [(False, True)] + [(False, False)] * 3)
        window.menu("o", "l")
        window.keys("Escape")
        self.assertEqual(window.view_text(), edited)
        exported = window.dir / "edited.tsv"
        window.save_as(exported, ask=("f", "e"))
        self.assertEqual(exported.read_bytes(), self.cli(profile, "--sort", "right", "--format", "tsv",
                                                         "--encoding", "utf-8"))

        # Undone, the edit is gone and the view holds the result again: the orders come back.
        window.focus_main()
        window.keys("ctrl+z")
        self.assertEqual(window.view_text(), self.cli(profile, "--sort", "right"))
        wait_for(lambda: shown_states() == [(True, True)] + [(True, False)] * 3, "the orders offered again")
        window.menu("o", "l")
        self.assertEqual(window.view_text(), self.cli(profile, "--sort", "left"))

        # A GREP result has no KWIC lines to sort.
        window.focus_main()
        window.keys("alt+g")
        window.answer_message_over(2)
        self.assertEqual([offered for offered, _ in shown_states()], [False] * 4)
        self.assertEqual(window.close(), 0)


if __name__ == "__main__":
    main(sys.modules[__name__])
