"""The logo, whose A is the tower and whose beam carries the word THE, and the window icon."""

import cairo
import numpy as np

from printshop import Sheet, fade, light, mix, station, thin
from printshop.shapes import box, brush, curve, cut, oval, points

INKS = ["#f8efd8", "#e9b955", "#a8762c", "#0a1622"]
ICON_INKS = ["#f8efd8", "#f2bd55", "#c9503a", "#4f8f88", "#1c4552", "#0a1622"]
SIZE = (190, 64)
CHINESE_NAME = "奥斯卡灯塔"
A_CENTRE, BASELINE, CAP = 159, 57, 35


def logo(chinese=False):
    sheet = Sheet(*SIZE, INKS)
    paper, brass, _, _ = sheet.inks
    if chinese:
        with sheet.at(21, 0, 0.78):
            _wordmark(sheet)
        for index, character in enumerate(CHINESE_NAME):
            sheet.fill(paper,
                       *_letter(character, "Noto Serif CJK SC", 95 + (index - 2) * 19, 63.4, 14))
        sheet.fill(brass, cut("28,56.4 46,56.4", 1), cut("144,56.4 162,56.4", 1))
    else:
        _wordmark(sheet)
        run = np.linspace(10, 180, 400)
        swell = np.column_stack([run, 60.4 + 2.2 * np.abs(np.sin((run - 10) * np.pi / 17))])
        sheet.fill(brass, brush(swell, 0.3, 1.2, 1.2, 1.2, 0.3))
    return sheet.cutout(0.2)


def _letter(character, family, x, foot, height):
    """A bold letter's outlines, `height` high and standing centred on (x, foot)."""
    pen = cairo.Context(cairo.ImageSurface(cairo.FORMAT_A8, 1, 1))
    pen.select_font_face(family, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    pen.set_font_size(500)
    pen.text_path(character)
    left, top, right, bottom = pen.path_extents()
    outlines = []
    for kind, point in pen.copy_path_flat():
        if kind == cairo.PATH_MOVE_TO:
            outlines.append([])
        if point:
            outlines[-1].append(point)
    return [(np.array(outline) - ((left + right) / 2, bottom)) * height / (bottom - top) + (x, foot)
            for outline in outlines]


def _wordmark(sheet):
    paper, brass, bronze, _ = sheet.inks
    face = fade((0, BASELINE - CAP), (0, BASELINE), paper, (0.5, paper), mix(paper, brass, 0.75))
    sheet.fill(face, oval(28, BASELINE - CAP / 2, 18.2), oval(28, BASELINE - CAP / 2, 11.2)[::-1])
    sheet.line(brass, 0.9, *(oval(28, BASELINE - CAP / 2, radius) for radius in (8.6, 6)))
    sheet.fill(brass, oval(28, BASELINE - CAP / 2, 3.4))
    sheet.fill(face, *_letter("S", "League Spartan", 71, BASELINE + 0.6, CAP + 1.2))
    sheet.fill(face, *_letter("K", "League Spartan", 115, BASELINE, CAP))
    for index, character in enumerate("THE"):
        sheet.fill(brass, *_letter(character, "League Spartan", 15.5 + index * 12.5, 16, 9.5))
    for part in ("-18,0 -6,-35 6,-35 18,0 9.8,0 0,-29 -9.8,0", "-9,-14 9,-14 11,-7.6 -11,-7.6"):
        sheet.fill(face, points(part) + (A_CENTRE, BASELINE))
    with sheet.at(A_CENTRE, BASELINE):
        sheet.fill(brass, box(-9, -38.6, 18, 2.2), oval(0, -55.2, 1.2),
                   curve("-7,-49! -4,-52.4 0,-54! 4,-52.4 7,-49!"))
        sheet.fill(paper, box(-2.6, -47.8, 5.2, 8), box(-5.4, -47.8, 1.6, 8),
                   box(3.8, -47.8, 1.6, 8))
        for side, length in ((-1, 112), (1, 29)):
            rays = fade((0, 0), (side * length, 0), brass, (0.6, thin(brass, 0.8)), thin(bronze, 0))
            for tilt in (-1, 0, 1):
                near, far = -44 + tilt * 1.6, -45.5 + tilt * 4
                sheet.fill(rays, [(side * 8, near - 0.4), (side * length, far - 1.2),
                                  (side * length, far + 1.2), (side * 8, near + 0.4)])


def icon():
    """The tower's head, large enough to be known at 16 pixels."""
    sheet = Sheet(64, 64, ICON_INKS)
    paper, gold, red, teal, deep, night = sheet.inks
    corners = [oval(x, y, 12, None, start, start + 90) for x, y, start
               in ((50, 50, 0), (14, 50, 90), (14, 14, 180), (50, 14, 270))]
    with sheet.inside(np.vstack(corners)):
        sheet.flood(fade((0, 0), (0, 64), deep, mix(deep, teal, 0.6)))
        light.ringed_halo(sheet, teal, 32, 25, 30, 0.3, 3)
        sheet.fill(gold, "32,25 0,13 0,37", "32,25 64,13 64,37")
        station.tower(sheet, 32, 25 + 118 * station.LAMP_LEVEL, 118,
                      station.Paint(paper, mix(teal, paper, 0.3), red, night, gold))
        light.halo(sheet, paper, 32, 25, 9, 1)
    return sheet.cutout(0.1)
