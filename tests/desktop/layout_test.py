"""The five dialog templates as the real window draws them, read back through the accessibility
layer: every control where its template puts it relative to the others, none covering another,
every label's text whole, at the desktop's font size and at a larger one; and Tab passing over
the search bar's file field. Screenshots of every dialog go to the artifacts. Run under
dbus-run-session and xvfb-run; see CMakeLists.txt."""

import sys
import unittest
from collections import defaultdict

from accessible import application, control_panel, top_window
from desktop_window import DesktopWindow, main
from desktop_window import wait_for, xdotool

ARGS = None

# The templates' controls in template order: accessible role, text, and x, y, width, height
# in dialog units. A drop-down combo box's height is that of its open list; shut it is one line,
# 12 units high, and that is the room it takes among the others.
LABEL, EDIT, COMBO, ICON, BUTTON, CHECK, RADIO, GROUP = (
    "label", "text", "combo box", "icon", "push button", "check box", "radio button", "panel")
SHUT_COMBO = 12

TEMPLATES = {
    "version": [
        (ICON, "", 11, 17, 20, 20),
        (LABEL, "zanod Version 1.0", 40, 10, 119, 8),
        (BUTTON, "OK", 178, 7, 32, 14),
    ],
    "search bar": [
        (LABEL, "検索語", 2, 2, 34, 12),
        (EDIT, "", 38, 0, 42, 14),
        (LABEL, "検索ファイル", 86, 2, 42, 12),
        (COMBO, "", 130, 0, 66, 58),
        (LABEL, "ディレクトリ", 202, 2, 34, 12),
        (LABEL, "", 346, 2, 88, 10),
        (COMBO, "", 238, 0, 71, 114),
        (BUTTON, "参照...", 311, 0, 32, 14),
    ],
    "drive": [
        (BUTTON, "OK", 130, 7, 50, 14),
        (BUTTON, "ｷｬﾝｾﾙ", 130, 24, 50, 14),
        (CHECK, "", 16, 10, 8, 8),
        (CHECK, "", 16, 24, 8, 8),
        (LABEL, "大文字/小文字を区別", 30, 24, 70, 12),
        (LABEL, "サブディレクトリの検索", 30, 10, 72, 10),
        (LABEL, "検索ドライブ", 18, 48, 66, 12),
        (COMBO, "", 18, 62, 71, 55),
    ],
    "environment": [
        (BUTTON, "OK", 40, 318, 50, 14),
        (BUTTON, "ｷｬﾝｾﾙ", 98, 318, 50, 14),
        (COMBO, "", 96, 24, 60, 70),
        (COMBO, "", 16, 52, 60, 78),
        (COMBO, "", 16, 220, 152, 56),
        (LABEL, "KWICレコード識別デリミタ", 92, 14, 80, 10),
        (LABEL, "除外識別終了文字", 94, 156, 70, 10),
        (LABEL, "パス・ファイル名", 14, 210, 98, 10),
        (BUTTON, "参照...", 126, 206, 42, 13),
        (COMBO, "", 96, 166, 60, 70),
        (COMBO, "", 16, 166, 60, 70),
        (COMBO, "", 96, 52, 60, 70),
        (LABEL, "KWIC所在情報開始文字", 16, 42, 78, 10),
        (LABEL, "KWIC所在情報終了文字", 94, 42, 78, 11),
        (LABEL, "除外識別開始文字", 16, 156, 70, 10),
        (CHECK, "", 62, 88, 8, 10),
        (COMBO, "", 96, 104, 60, 54),
        (LABEL, "デリミッタをCR（\\n）に設定する", 74, 88, 92, 12),
        (LABEL, "検索KWIC：", 16, 20, 38, 14),
        (CHECK, "", 62, 104, 8, 10),
        (LABEL, "設定", 74, 106, 16, 12),
        (LABEL, "検索GREP：", 16, 94, 38, 14),
        (GROUP, "", 10, 76, 166, 62),
        (GROUP, "", 10, 4, 166, 68),
        (GROUP, "検索対象除外指示", 10, 142, 166, 48),
        (GROUP, "異体字ベース指示", 10, 196, 166, 48),
        (CHECK, "", 38, 120, 8, 10),
        (LABEL, "空白（スペース）を無視する", 50, 122, 96, 14),
        (GROUP, "検索キー指示", 10, 248, 166, 26),
        (CHECK, "", 16, 259, 8, 10),
        (LABEL, "検索キーを正規表現とする", 28, 260, 120, 12),
        (GROUP, "ファイルの文字コード", 10, 278, 166, 34),
        (COMBO, "", 16, 292, 152, 90),
        (GROUP, "オプション", 182, 4, 112, 68),
        (CHECK, "", 188, 20, 8, 10),
        (LABEL, "青空文庫の注記を読む", 200, 22, 90, 12),
        (CHECK, "", 188, 36, 8, 10),
        (LABEL, "KWICで全ファイルを検索", 200, 38, 90, 12),
    ],
    "jump": [
        (BUTTON, "OK", 82, 8, 50, 14),
        (BUTTON, "ｷｬﾝｾﾙ", 82, 28, 50, 14),
        (RADIO, "行数指定", 16, 12, 48, 10),
        (RADIO, "文字数指定", 16, 28, 48, 10),
        (EDIT, "", 16, 48, 46, 14),
    ],
}

# How each dialog is opened: its caption, the menu keys, and a control that names its panel.
DIALOGS = [
    ("version", "ﾊﾞｰｼﾞｮﾝ情報(zanod)", ("h", "a"), "zanod Version 1.0"),
    ("drive", "検索ドライブ設定", ("d", "Return"), "検索ドライブ"),
    ("environment", "検索環境設定", ("d", "Down", "Return"), "検索KWIC："),
    ("jump", "ジャンプ先指定", ("j", "a"), "行数指定"),
]

# The desktop's text at its own size, and half as large again (GDK's font resolution).
SCALES = ("1", "1.5")


def right(box):
    return box[0] + box[2]


def bottom(box):
    return box[1] + box[3]


def overlap(a, b):
    return a[0] < right(b) and b[0] < right(a) and a[1] < bottom(b) and b[1] < bottom(a)


def inside(inner, outer):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and right(inner) <= right(outer) \
        and bottom(inner) <= bottom(outer)


def room(spec):
    """The box a template's control takes among the others, in dialog units."""
    role, _, x, y, width, height = spec
    return (x, y, width, SHUT_COMBO if role == COMBO else height)


def match(template, controls):
    """Pairs each template control with the drawn control of its role, in order: group boxes
    are made before the rest, so only the order within a role is the template's."""
    drawn = defaultdict(list)
    for control in controls:
        drawn[control.role].append(control)
    wanted = defaultdict(list)
    for spec in template:
        wanted[spec[0]].append(spec)
    assert {r: len(c) for r, c in drawn.items()} == {r: len(s) for r, s in wanted.items()}, controls
    taken = defaultdict(int)
    pairs = []
    for spec in template:
        pairs.append((spec, drawn[spec[0]][taken[spec[0]]]))
        taken[spec[0]] += 1
    return pairs


class TemplateLayoutTest(unittest.TestCase):
    def start(self, scale="1"):
        window = DesktopWindow(ARGS.program, b"[Zanod]\r\nSearchPath=" + str(ARGS.data).encode() + b"\r\n",
                               ("--embedding",), ARGS.artifacts, environment={"GDK_DPI_SCALE": scale})
        self.addCleanup(window.cleanup)
        return window, application(window.process.pid)

    def check_layout(self, template, panel):
        pairs = match(template, panel.children())
        for spec, control in pairs:
            role, text = spec[0], spec[1]
            if role in (LABEL, BUTTON, RADIO) and text:
                self.assertEqual(control.name, text)
            if role == LABEL and text:
                for character in control.character_rects():
                    self.assertTrue(inside(character, control.rect), f"{text} cut: {character} of {control}")
        for a, (spec_a, drawn_a) in enumerate(pairs):
            for spec_b, drawn_b in pairs[a + 1:]:
                ta, tb, ra, rb = room(spec_a), room(spec_b), drawn_a.rect, drawn_b.rect
                what = f"{drawn_a} and {drawn_b}"
                if GROUP in (spec_a[0], spec_b[0]) and (inside(ta, tb) or inside(tb, ta)):
                    outer, inner = (ra, rb) if inside(tb, ta) else (rb, ra)
                    self.assertTrue(inside(inner, outer), "framed no longer: " + what)
                    continue
                self.assertFalse(overlap(ra, rb), "overlap: " + what)
                for before, after, t_before, t_after in ((ra, rb, ta, tb), (rb, ra, tb, ta)):
                    if right(t_before) <= t_after[0]:
                        self.assertLessEqual(right(before), after[0], "no longer left of: " + what)
                    if bottom(t_before) <= t_after[1]:
                        self.assertLessEqual(bottom(before), after[1], "no longer above: " + what)

    def test_no_control_covers_another_and_each_keeps_its_place(self):
        for scale in SCALES:
            window, app = self.start(scale)
            with self.subTest(dialog="search bar", scale=scale):
                self.check_layout(TEMPLATES["search bar"], control_panel(app, "検索語"))
                window.screenshot(f"layout-search-bar-{scale}")
            for name, caption, keys, named_control in DIALOGS:
                with self.subTest(dialog=name, scale=scale):
                    dialog = window.open_window(caption, *keys)
                    try:
                        panel = control_panel(top_window(app, caption), named_control)
                        window.screenshot(f"layout-{name}-{scale}")
                        self.check_layout(TEMPLATES[name], panel)
                    finally:
                        window.keys("Escape")
                        window.wait_closed(dialog)
            self.assertEqual(window.close(), 0)

    def test_tab_passes_over_the_file_field(self):
        window, app = self.start()
        bar = control_panel(app, "検索語")
        key = next(c for c in bar.children() if c.role == EDIT)
        file_field, directories = (c for c in bar.children() if c.role == COMBO)
        x, y, width, height = key.rect
        xdotool("mousemove", str(x + width // 2), str(y + height // 2))
        xdotool("click", "1")
        wait_for(key.holds_focus, "the key box to take the focus")
        window.keys("Tab")
        wait_for(lambda: not key.holds_focus(), "the focus to leave the key box")
        # The directory list opens its list when it takes the focus; the open list holds it then.
        list_open = lambda: any(part.role == "menu" and part.showing() for part in directories.children())
        wait_for(lambda: directories.holds_focus() or list_open(), "the directory list to take the focus")
        self.assertFalse(file_field.holds_focus())


if __name__ == "__main__":
    main(sys.modules[__name__])
