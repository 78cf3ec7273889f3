"""Potatoes: two women stand well apart at the lookout's cairn. His jersey is out in the rain, the
only colour on the rock.
"""

import numpy as np

from printshop import Sheet, fade, figures, land, light, mix, sea, sky, thin
from printshop.shapes import arc, box, brush, curve, cut, down_to, oval, points, rough, wander

INKS = ["#ecead8", "#b4bba2", "#2f6fc0", "#66775a", "#1f2a28"]
BROW = "-5,140 40,133 100,128 170,122 215,121 262,128 286,140 305,158"
LINE = "12,20 40,27 90,31 150,22 214,-2"
SACK = "-4,0! -5,-5 -3,-9 -1,-10.6! -2.6,-13! 2.6,-12.4! 1.4,-10.4! 4.6,-6 5,0!"
SITTING_GULL = "-7,-4.4! -1,-6.4 1.6,-8 3.4,-10.2 5.4,-8.6 4.6,-6 3.6,-3 0,-1.8"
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
    for x in (112, 150, 268):
        sheet.fill(fade((0, 10), (0, 112), thin(moss, 0.35), thin(moss, 0.05)),
                   [(x - 14, 0), (x + 4, 0), (x + 30, 112), (x + 8, 112)])
    for seed, (level, tone) in enumerate(((44, mix(sage, moss, 0.35)), (28, moss),
                                          (11, mix(moss, peat, 0.6)))):
        run = np.linspace(-10, 310, 240)
        hem = level + 7 * wander(run / 34,
                                 seed + 2) + 3 * np.abs(np.sin(run / 9 + wander(run / 17)))
        sheet.fill(fade((0, level - 20), (0, level + 8), mix(tone, sage, 0.3), tone),
                   down_to(np.column_stack([run, hem]), -2))
    light.dotted_halo(sheet, paper, 200, 84, 62, 1.8)
    sheet.fill(sage, box(0, 110, 300, 60))
    sea.swell(sheet, (0, 110, 300, 50), mix(sage, moss, 0.2), mix(sage, paper), paper, 9, 0.4, 5)
    land.fells(sheet, "268,116 273,110 276,114 281,106 285,113 289,109 296,116", 116, moss)


def _field(sheet):
    _, sage, _, moss, peat = sheet.inks
    sheet.fill(fade((0, 120), (0, 175), mix(moss, peat, 0.35), peat),
               down_to(rough(arc(BROW), 0.3, depth=1), 200))
    land.grass(sheet, mix(moss, peat, 0.3), curve(BROW, False, 16) + (0, 2), 5, 0.5)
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
    _, sage, _, moss, peat = sheet.inks
    for angle in random.permutation(np.linspace(-78, 78, 8)):
        with sheet.at(x, y, size * random.uniform(0.7, 1.1), angle):
            sheet.fill(mix(moss, sage if random.random() < 0.6 else peat, random.uniform(0, 0.55)),
                       *(cut(leaf, 0.22) for leaf in ("0,-0.6 0,-1.1", "0,-0.55 0.3,-0.85",
                                                      "0,-0.55 -0.3,-0.85", "0,-0.25 0.32,-0.5",
                                                      "0,-0.25 -0.32,-0.5")))


def _cairn(sheet, x, y):
    _, sage, _, moss, peat = sheet.inks
    with sheet.at(x, y - 14, angle=0.5):
        sheet.fill(peat, curve("-0.8,0! -0.8,-34! -2.8,-42 -3,-58! 0,-59.4 3,-58! 2.8,-42 0.8,-34! "
                               "0.8,0!"))
        sheet.line(sage, 0.35, "0,-38 0,-57", "-2.6,-54 2.6,-54", "-1,-16 1,-17", "-1,-18 1,-19")
    sheet.fill(peat, [(x - 16, y + 3), (x, y - 20), (x + 16, y + 3)])
    random = np.random.default_rng(2)
    for level in np.arange(21, -4, -3.4):
        half = 17 * (1 - level / 23) ** 0.8
        for across in np.linspace(-half, half, int(half / 3.2) + 1) * (half > 3.2):
            with sheet.at(x + across + random.normal(0, 1), y - level + random.normal(0, 0.5),
                          random.uniform(0.8, 1.25), random.normal(0, 11)):
                stone = points("-4,1 -3,-1.4 0,-2 3.4,-1.2 4,1.2 0,1.9") + random.normal(0, 0.4,
                                                                                         (6, 2))
                sheet.fill(mix(peat, moss, random.uniform(0, 0.7)), stone)
                sheet.fill(sage, cut(stone[:4], 0.7))


def _mourners(sheet):
    _, sage, _, _, peat = sheet.inks
    bowed = figures.pose("5,-81 0,-50  0,-63 10,-52  3,-63 11,-53  -3,-26 -4,0  3,-26 3,0")
    figures.keeper(sheet, peat, 132, 128, 44, bowed, wind=-0.2)
    sheet.fill(peat, curve(SACK) + (120, 130))
    sheet.fill(sage, *(oval(x, y, 1.4, 1) for x, y in ((112, 130), (109, 131), (126, 131))))
    # The mother has turned her back, and holds the only umbrella.
    upright = figures.pose("0,-83 0,-50  -4,-64 -2,-50  8,-64 13,-74  -3,-26 -4,0  3,-26 4,0")
    figures.person(sheet, peat, 246, 126, 46, upright, "bun", 0.88, wind=-0.15)
    with sheet.at(252, 93, angle=-12):
        sheet.line(peat, 0.6, "0,2 0,-26")
        sheet.fill(peat,
                   curve("-17,-14! -11,-21 0,-24 11,-21 17,-14! 12.5,-15.4 8.5,-13.6! 4,-15.2 "
                               "0,-13.4! -4,-15.2 -8.5,-13.6! -12.5,-15.4"))


def _washing(sheet):
    paper, sage, blue, moss, peat = sheet.inks
    sheet.line(peat, 0.8, arc(LINE))
    sheet.fill(peat, brush(rough("8,204 13,100 12,14", 0.6), 5, 3.6))
    sheet.line(sage, 0.5, *([(10, y), (14.4, y + 0.8)] for y in (19, 20.4, 21.8)))
    with sheet.at(12, 14):
        sheet.fill(paper, curve(SITTING_GULL))
        sheet.fill(moss, curve("-8,-5! -2,-6.4 2,-5 -1,-3.2"))
        sheet.line(peat, 0.45, "0,-2 0,0", "1.4,-2 1.4,0", "5.2,-8.6 7.2,-8.2", "3.9,-9.1 4,-9.1")
    with sheet.at(64, 29, 1.08, 1):
        with sheet.inside(curve(JERSEY)):
            sheet.flood(fade((-10, 0), (14, 90), mix(blue, paper, 0.12), blue,
                             mix(blue, peat, 0.6)))
            _knitting(sheet)
        for x, y in ((-16, -1.6), (16, 0.4)):
            sheet.line(paper, 1.6, [(x, y - 4), (x, y + 4)])
        for x, y in ((-27, 57), (-26.4, 66), (31.6, 57), (33, 69), (-4, 65), (12, 70)):
            sheet.fill(blue, curve("0,-2.4! 0.7,0 0,0.8 -0.7,0") + (x, y))


def _knitting(sheet):
    paper, _, _, _, peat = sheet.inks
    shadow = thin(peat, 0.35)
    sheet.line(shadow, 0.35, *([(x, 26), (x * 1.06 + 1, 60)] for x in np.arange(-34, 34, 1.8)))
    sheet.line(shadow, 0.7, *([(x, 53 if abs(x) < 21 else 46), (x + 0.4, 61)]
                              for x in np.arange(-32, 36, 1.5)), arc("-9,2 0,6 9,2"))
    for level, step in ((11, 1), (22, -1)):
        sheet.line(paper, 0.8, [(x, level + step * (x % 2) * 2.4) for x in range(-33, 34, 3)])
    sheet.fill(paper, *(box(x, 16, 1.2, 1.2) for x in range(-33, 34, 3)))
    sheet.fill(shadow, cut(arc("-19,8 -19,21 -15,44"), 2.2), cut(arc("18,8 19,21 16,46"), 2.2))
