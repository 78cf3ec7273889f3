"""Potatoes: two women stand well apart at the lookout's cairn. His jersey is out in the rain, the
only colour on the rock.
"""

import numpy as np

from printshop import Sheet, fade, figures, land, light, mix, sea, sky, thin
from printshop.shapes import arc, box, brush, curve, cut, down_to, oval, rough

INKS = ["#ecead8", "#b4bba2", "#2f6fc0", "#66775a", "#1f2a28"]
BROW = "-5,140 40,133 100,128 170,122 215,121 262,128 286,140 305,158"
LINE = "-5,17 40,27 90,31 150,24 230,-2"
JERSEY = ("-8,0! 0,3 8,0! 21,1! 27,12 32,30 35,50! 27.6,52! 23,34 19,21! 20,40 21,58! 2,60 -17,58! "
          "-18,40 -19,21! -22,34 -23,53! -30.6,52! -30,30 -27,12 -21,1!")


def draw(scale=4):
    sheet = Sheet(300, 200, INKS, scale, seed=5)
    paper, _, _, _, peat = sheet.inks
    _weather(sheet)
    _field(sheet)
    _cairn(sheet, 200, 123)
    _mourners(sheet)
    _washing(sheet)
    sky.rain(sheet, thin(peat, 0.4), (-20, -30, 320, 200), 330, 0.22, 1)
    sky.rain(sheet, thin(paper, 0.6), (-20, -30, 320, 230), 330, 0.26, 2)
    return sheet


def _weather(sheet):
    paper, sage, _, moss, peat = sheet.inks
    sheet.flood(fade((0, 0), (0, 112), mix(moss, peat, 0.4), (0.4, sage), paper))
    light.halo(sheet, paper, 200, 88, 90, 0.9)
    with sheet.at(0, 0, angle=180):
        sky.cumulus(sheet, moss, peat, -250, 0, 300, 36, 2)
    for x in (120, 150, 272):
        sheet.fill(fade((0, 10), (0, 112), thin(moss, 0.4), thin(moss, 0.05)),
                   [(x - 14, 0), (x + 4, 0), (x + 30, 112), (x + 8, 112)])
    sheet.fill(sage, box(0, 110, 300, 60))
    sea.swell(sheet, (0, 110, 300, 50), mix(sage, moss, 0.5), sage, paper, 9, 0.4, 5)
    land.fells(sheet, "268,116 273,110 276,114 281,106 285,113 289,109 296,116", 116, moss)


def _field(sheet):
    paper, sage, _, moss, peat = sheet.inks
    sheet.fill(fade((0, 120), (0, 175), moss, peat), down_to(rough(arc(BROW), 0.3, depth=1), 200))
    land.grass(sheet, moss, curve(BROW, False, 16) + (0, 1), 4.5, 0.5)
    random = np.random.default_rng(4)
    for foot in range(-190, 480, 58):
        row = arc([(190 + (foot - 190) * 0.26, 142), (186 + (foot - 190) * 0.55, 163), (foot, 208)])
        sheet.fill(fade((0, 140), (0, 200), thin(sage, 0.1), sage),
                   brush(row + np.outer(np.linspace(7, 29, len(row)), (1, 0)), 0, 1, 2.6))
    for near in np.linspace(0, 1, 9) ** 1.6:
        for foot in range(-190, 480, 58):
            x = 190 + (foot - 190) * (0.26 + 0.74 * near ** 0.85)
            _potato_plant(sheet, x, 143 + near * 64, 3.4 + near * 12, random)


def _potato_plant(sheet, x, y, size, random):
    paper, sage, _, moss, peat = sheet.inks
    for angle in random.permutation(np.linspace(-78, 78, 8)):
        with sheet.at(x, y, size * random.uniform(0.7, 1.1), angle):
            sheet.fill(mix(moss, sage if random.random() < 0.6 else peat, random.uniform(0, 0.55)),
                       *(cut(leaf, 0.22) for leaf in ("0,-0.6 0,-1.1", "0,-0.55 0.3,-0.85",
                                                      "0,-0.55 -0.3,-0.85", "0,-0.25 0.32,-0.5",
                                                      "0,-0.25 -0.32,-0.5")))
    if random.random() < 0.4:
        sheet.dots(paper, [(*spot, size * 0.055)
                           for spot in random.normal((x, y - size), size * 0.12, (3, 2))])


def _cairn(sheet, x, y):
    paper, sage, _, moss, peat = sheet.inks
    sheet.fill(peat, brush([(x, y - 14), (x + 4, y - 72)], 1.7, 1.7, 1.7, 1.8, 4.6, 5.4, 4.8))
    sheet.fill(peat, [(x - 17, y + 2), (x, y - 21), (x + 17, y + 2)])
    random = np.random.default_rng(2)
    for course in range(5, -1, -1):
        for across in np.arange(6 - course) - (5 - course) / 2:
            with sheet.at(x + across * 6.2 + random.normal(0, 0.6), y - course * 4.1,
                          random.uniform(0.9, 1.15), random.normal(0, 12)):
                stone = curve("-3.6,0.6 -2,-2 1.6,-2.2 3.6,0 2,2.1 -1.6,2.1")
                sheet.fill(fade((-1, -2.6), (0, 1.6), sage, moss, peat), stone)


def _mourners(sheet):
    _, sage, _, moss, peat = sheet.inks
    bowed = figures.pose("5,-81 0,-50  0,-63 10,-52  3,-63 11,-53  -3,-26 -4,0  3,-26 3,0")
    figures.keeper(sheet, peat, 132, 128, 44, bowed, wind=-0.2)
    sheet.line(peat, 0.9, "137.5,105 140,122")
    sheet.fill(peat, "137.6,120 142,119.4 143,127 138.6,127")
    # The mother has turned her back, and holds the only umbrella.
    upright = figures.pose("0,-83 0,-50  -4,-64 -2,-50  8,-64 13,-74  -3,-26 -4,0  3,-26 4,0")
    figures.person(sheet, peat, 246, 126, 46, upright, "bun", 0.88, wind=-0.15)
    with sheet.at(252, 93, angle=-12):
        sheet.line(peat, 0.6, "0,2 0,-26")
        sheet.fill(peat, curve("-17,-14! -11,-21 0,-24 11,-21 17,-14! 12.5,-15.4 8.5,-13.6! 4,-15.2 "
                               "0,-13.4! -4,-15.2 -8.5,-13.6! -12.5,-15.4"))


def _washing(sheet):
    paper, sage, blue, moss, peat = sheet.inks
    sheet.line(peat, 0.8, arc(LINE))
    sheet.fill(peat, brush(rough("10,204 13,100 12,8", 0.6), 5, 3.6))
    with sheet.at(64, 29, 1.08, 1):
        with sheet.inside(curve(JERSEY)):
            sheet.flood(fade((-10, 0), (14, 90), mix(blue, paper, 0.12), blue, mix(blue, peat, 0.6)))
            _knitting(sheet)
        for x, y in ((-16, -1.6), (16, 0.4)):
            sheet.line(paper, 1.6, [(x, y - 4), (x, y + 4)])
        for x, y in ((-27, 57), (-26.4, 66), (31.6, 57), (33, 69), (-4, 65), (12, 70)):
            sheet.fill(blue, curve([(x, y - 2), (x + 0.7, y + 0.6), (x - 0.7, y + 0.6)]))


def _knitting(sheet):
    paper, _, blue, _, peat = sheet.inks
    shadow = thin(peat, 0.35)
    sheet.line(shadow, 0.35, *([(x, 26), (x * 1.06 + 1, 60)] for x in np.arange(-34, 34, 1.8)))
    sheet.line(shadow, 0.7, *([(x, 53 if abs(x) < 21 else 46), (x + 0.4, 61)]
                              for x in np.arange(-32, 36, 1.5)), arc("-9,2 0,6 9,2"))
    for level, step in ((11, 1), (22, -1)):
        sheet.line(paper, 0.8, [(x, level + step * (x % 2) * 2.4) for x in range(-33, 34, 3)])
    sheet.fill(paper, *(box(x, 16, 1.2, 1.2) for x in range(-33, 34, 3)))
    sheet.fill(shadow, cut(arc("-19,8 -19,21 -15,44"), 2.2), cut(arc("18,8 19,21 16,46"), 2.2))
