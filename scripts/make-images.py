#!/usr/bin/env python3
"""Writes the program's pictures into res/ as XPM sources: the splash picture (589 x 349,
256 colours), the application icon and the toolbar's KWIC, FIND, GREP and stop buttons (16 x 15).
Run from anywhere; the output is committed, so building needs no Python."""

import math
import pathlib

RES = pathlib.Path(__file__).resolve().parent.parent / "res"

# 5 x 7 capitals and small letters for the splash's lettering; '#' is ink.
GLYPHS = {
    "z": ["     ", "     ", "#####", "   # ", "  #  ", " #   ", "#####"],
    "a": ["     ", "     ", " ### ", "    #", " ####", "#   #", " ####"],
    "n": ["     ", "     ", "# ## ", "##  #", "#   #", "#   #", "#   #"],
    "o": ["     ", "     ", " ### ", "#   #", "#   #", "#   #", " ### "],
    "d": ["    #", "    #", " ## #", "#  ##", "#   #", "#   #", " ####"],
    "K": ["#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"],
    "W": ["#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"],
    "I": [" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "C": [" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "],
    "G": [" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"],
    "R": ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
    "E": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    "P": ["#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "],
    " ": ["     "] * 7,
    "1": ["  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    ".": ["     "] * 6 + ["  #  "],
    "0": [" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "],
    "V": ["#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "],
    "e": ["     ", "     ", " ### ", "#   #", "#####", "#    ", " ### "],
    "r": ["     ", "     ", "# ## ", "##  #", "#    ", "#    ", "#    "],
    "s": ["     ", "     ", " ####", "#    ", " ### ", "    #", "#### "],
    "i": ["  #  ", "     ", " ##  ", "  #  ", "  #  ", "  #  ", " ### "],
}

CODE_CHARS = "".join(chr(c) for c in range(35, 127) if chr(c) not in '"\\')


def xpm(name, pixels, palette):
    """pixels: rows of palette indexes; palette: list of '#rrggbb' or 'None'."""
    width, height = len(pixels[0]), len(pixels)
    per = 1 if len(palette) <= len(CODE_CHARS) else 2

    def code(i):
        if per == 1:
            return CODE_CHARS[i]
        return CODE_CHARS[i // len(CODE_CHARS)] + CODE_CHARS[i % len(CODE_CHARS)]

    lines = [f'"{width} {height} {len(palette)} {per}",']
    lines += [f'"{code(i)} c {colour}",' for i, colour in enumerate(palette)]
    lines += ['"' + "".join(code(p) for p in row) + '",' for row in pixels]
    lines[-1] = lines[-1].rstrip(",")
    text = "/* XPM */\n/* Written by scripts/make-images.py. */\n"
    text += f"static const char* const {name}_xpm[] = {{\n" + "\n".join(lines) + "\n};\n"
    (RES / f"{name}.xpm").write_text(text, encoding="ascii")


def stamp(pixels, text, x0, y0, scale, ink):
    for n, ch in enumerate(text):
        for gy, row in enumerate(GLYPHS[ch]):
            for gx, cell in enumerate(row):
                if cell != "#":
                    continue
                for dy in range(scale):
                    for dx in range(scale):
                        x = x0 + (n * 6 + gx) * scale + dx
                        y = y0 + gy * scale + dy
                        if 0 <= y < len(pixels) and 0 <= x < len(pixels[0]):
                            pixels[y][x] = ink


def splash():
    width, height = 589, 349
    # 240 shades of an indigo-to-teal ramp, then 16 inks.
    ramp = []
    for i in range(240):
        t = i / 239
        r, g, b = 20 + 30 * t, 30 + 120 * t, 90 + 80 * t
        ramp.append(f"#{int(r):02x}{int(g):02x}{int(b):02x}")
    inks = ["#ffffff", "#f4e9c8", "#e0c070", "#c89030", "#ffffff"] + ["#000000"] * 11
    palette = ramp + inks
    white, cream, gold = 240, 241, 242
    pixels = []
    for y in range(height):
        row = []
        for x in range(width):
            wave = math.sin(x / 47.0) * 0.08 + math.cos((x + y) / 71.0) * 0.06
            t = min(max(y / height * 0.8 + x / width * 0.2 + wave, 0.0), 1.0)
            row.append(int(t * 239))
        pixels.append(row)
    # A column of bracketed hit marks, the KWIC line's centre.
    for y in range(40, 310, 18):
        for x in range(292, 298):
            pixels[y][x] = gold
            pixels[y + 9][x] = gold
    stamp(pixels, "zanod", 120, 110, 12, white)
    stamp(pixels, "KWIC  GREP", 150, 230, 4, cream)
    stamp(pixels, "Version 1.0", 180, 290, 3, gold)
    xpm("splash", pixels, palette)


def icon():
    # 32 x 32: a page with lines of text and a bracketed hit in the middle.
    palette = ["None", "#203060", "#ffffff", "#8090b0", "#d09020"]
    px = [[0] * 32 for _ in range(32)]
    for y in range(2, 30):
        for x in range(5, 27):
            px[y][x] = 1 if x in (5, 26) or y in (2, 29) else 2
    for y in range(7, 27, 4):
        for x in range(8, 24):
            px[y][x] = 3
    for y in range(13, 18):
        px[y][12] = px[y][20] = 4
    for x in range(12, 21):
        px[13][x] = px[17][x] = 4
    xpm("zanod", px, palette)


def tool(name, draw, extra_colours=()):
    palette = ["None", "#000000", "#204080", "#c08020", "#ffffff", "#808080", *extra_colours]
    px = [[0] * 16 for _ in range(15)]
    draw(px)
    xpm(name, px, palette)


def draw_kwic(px):
    # Three text lines with their hits standing in one bracketed column.
    for y in (2, 7, 12):
        for x in range(0, 16):
            px[y][x] = 5
    for y in range(0, 15):
        px[y][6] = px[y][10] = 3
    for y in (2, 7, 12):
        for x in range(7, 10):
            px[y][x] = 2


def draw_find(px):
    # A magnifying glass.
    for y in range(15):
        for x in range(16):
            d = math.hypot(x - 6, y - 6)
            if 3.5 <= d <= 5.2:
                px[y][x] = 2
            elif d < 3.5:
                px[y][x] = 4
    for i in range(4):
        for w in (0, 1):
            px[10 + i][10 + i + w] = 3


def draw_grep(px):
    # Two stacked pages with lines, the front one with a marked line.
    for y in range(0, 11):
        for x in range(5, 15):
            px[y][x] = 1 if x in (5, 14) or y in (0, 10) else 4
    for y in range(4, 15):
        for x in range(1, 11):
            px[y][x] = 1 if x in (1, 10) or y in (4, 14) else 4
    for y in (7, 9, 11):
        for x in range(3, 9):
            px[y][x] = 3 if y == 9 else 5


def draw_stop(px):
    # A red octagon with a white bar across it, the sign of stopping.
    for y in range(1, 15):
        for x in range(1, 15):
            corner = min(x - 1, 14 - x) + min(y - 1, 14 - y)
            if corner >= 3:
                px[y][x] = 1 if corner == 3 or x in (1, 14) or y in (1, 14) else 6
    for y in (7, 8):
        for x in range(4, 12):
            px[y][x] = 4


if __name__ == "__main__":
    splash()
    icon()
    tool("tool_kwic", draw_kwic)
    tool("tool_find", draw_find)
    tool("tool_grep", draw_grep)
    tool("tool_stop", draw_stop, ["#c02020"])
