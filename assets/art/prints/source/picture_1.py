"""The Goat: a bright morning after snow. The lodger that the log denies waves up at the lamp, and
the goat, who takes the blame, has one of the socks.
"""

import numpy as np

from printshop import Sheet, animals, fade, figures, land, light, mix, sea, sky, station, thin
from printshop.shapes import arc, box, brush, curve, cut, oval

INKS = ["#fbf6e9", "#f6d487", "#b5d0dc", "#d8402f", "#3f86ad", "#172c47"]
HORIZON, SUN = 156, (104, 104)
KNOLL = "150,170 172,152 192,141 214,131 246,127.6 280,129 305,131"
# The near flight: each step's left edge and the level of its tread.
STEPS = [(-6, 183), (20, 176), (76, 169), (92, 162), (122, 155), (136, 148), (150, 141)]
LANDING_END = 186
BOY_COAT = "-8,-66! -15,-58 -17,-42 -22,-26! 0,-23 21,-26! 17,-42 14,-58 8,-66!"


def draw(scale=4):
    sheet = Sheet(300, 200, INKS, scale, seed=1)
    _morning(sheet)
    _station(sheet)
    _household(sheet)
    _steps(sheet)
    return sheet


def _morning(sheet):
    paper, sun, frost, _, blue, _ = sheet.inks
    sheet.flood(fade((0, 0), (0, HORIZON), blue, (0.55, frost), mix(paper, sun, 0.7)))
    for angle in range(-174, 0, 24):
        light.beam(sheet, paper, SUN, angle, 250, 6, 0.2)
    light.dotted_halo(sheet, paper, *SUN, 100, 2.4)
    sheet.fill(fade((0, 64), (0, 144), sun, mix(sun, paper, 0.7)), oval(*SUN, 40))
    sky.streak(sheet, paper, 30, 78, 90, 7, 4)
    sky.streak(sheet, paper, 290, 74, 80, 7, 1)
    land.fells(sheet, "-20,146 2,132 20,146 30,144 52,156", HORIZON + 1,
               mix(frost, blue, 0.3), paper, 4)
    sheet.fill(fade((0, HORIZON), (0, 190), frost, blue), box(0, HORIZON, 300, 50))
    sea.ripples(sheet, paper, (0, HORIZON, 170, 34), 60, 0.5, 1)
    sky.snow(sheet, paper, (0, 0, 300, 150), 130, size=0.9, seed=3)
    for x, y, span in ((186, 40, 14), (203, 26, 10), (166, 30, 8)):
        sky.gull(sheet, paper, x, y, span, -14, x)


def _station(sheet):
    paper, sun, frost, red, blue, navy = sheet.inks
    paint = station.Paint(paper, mix(frost, blue, 0.45), red, navy, sun)
    sky.smoke(sheet, paper, "287,103 289,92 296,84 312,78", 8)
    station.house(sheet, 279, 131, 42, paint._replace(shade=mix(frost, blue, 0.55)))
    sheet.fill(fade((0, 107), (0, 122), paper, frost),
               curve("265.4,108! 278,106.6 294,107.6! 302,119.6! 288,120 275,119.8!"))
    station.tower(sheet, 243, 130, 123, paint)
    sheet.fill(paper, cut("227,38 259,38", 1.8))
    land.crag(sheet, "170,200 186,160 230,146 305,140", 204, navy, blue, paper, 15, seed=6)
    eaves = "305,160 292,166 280,156 266,163 252,155 238,166 222,162 206,174 186,170 160,180"
    sheet.fill(fade((215, 130), (262, 190), paper, (0.3, paper), mix(frost, blue, 0.15)),
               [*arc(KNOLL), *arc(eaves)])
    sheet.fill(fade((0, 129), (0, 150), mix(frost, blue, 0.3), thin(frost, 0.2)),
               curve("236,130! 305,131! 305,152! 268,142"))
    land.grass(sheet, navy, "246,150 251,151 280,149 214,156", 5, seed=3)
    for near in np.linspace(0, 1, 11):
        x, y = 240 - 50 * near ** 1.5, 131.5 + 26 * near ** 1.2
        sheet.fill(mix(frost, blue, 0.6),
                   cut([(x - 4 - near * 6, y), (x + 4 + near * 6, y)], 1 + near))


def _steps(sheet):
    paper, _, frost, _, blue, navy = sheet.inks
    ends = [x for x, _ in STEPS[1:]] + [LANDING_END]
    profile = [spot for (x, y), end in zip(STEPS, ends) for spot in ((x, y + 1), (end, y + 1))]
    random = np.random.default_rng(2)
    with sheet.inside([*profile, (194, 170), (206, 204), (-6, 204)]):
        sheet.flood(navy)
        for y in range(142, 204, 7):
            joints = np.cumsum(random.uniform(9, 20, 20)) - 24
            for left, right in zip(joints, joints[1:]):
                stone = box(left, y, right - left - 1, 6) + random.normal(0, 0.4, (4, 2))
                shine = random.uniform(0.3, 0.8) * (215 - y) / 70
                sheet.fill(fade((0, y), (0, y + 9), mix(navy, blue, shine), navy), stone)
    for (x, y), end in zip(STEPS, ends):
        sheet.fill(frost, *(brush([(at, y + 2), (at, y + 4 + random.random() ** 3 * 10)], 1.5, 0)
                            for at in random.uniform(x, end, (end - x) // 3)))
        cap = [(x - 2, y + 2.6), (x, y - 0.4), *((at, y - 0.6) for at in range(x + 5, end, 6)),
               (end + 2, y), (end + 2, y + 3),
               *((at, y + random.uniform(2.6, 4.6)) for at in range(end - 3, x + 2, -6))]
        sheet.fill(fade((0, y + 1), (0, y + 5), paper, frost), curve(cap))


def _household(sheet):
    paper, sun, _, red, blue, navy = sheet.inks
    with sheet.at(44, 176, 0.42):
        animals.goat(sheet, navy, navy, 0, 0, 100)
        sheet.fill(red, curve("49,-68! 58,-68! 59,-48 69,-42 67,-35 52,-39"))
        sheet.fill(paper, box(49.6, -63, 9, 2.4), box(50, -58, 9, 2.4))
        sheet.line(sun, 2, "21,-69 34,-58")
        sheet.fill(sun, curve("31,-50! 33,-57 37,-57 39,-50!"), oval(42, -79, 1.3))
    carrying = figures.pose("3,-82 0,-50  9,-64 20,-54  1,-64 3,-49  -4,-26 -9,0  13,-32 17,-4")
    with sheet.at(104, 162, 0.7):
        figures.keeper(sheet, navy, 0, 0, 100, carrying, wind=0.35)
        sheet.fill(blue, curve(figures.HATS["scarf"]) * 1.04 + (4.5, -90))
        sheet.line(paper, 0.8, arc("-3,-38 3,-49 9,-38"))
        sheet.fill(fade((-4, 0), (10, 0), paper, blue), "-4,-39 10,-39 8,-25 -2,-25")
        sheet.line(blue, 0.8, arc("-4,-73 -3,-62 0,-50"), arc("5,-70 5,-60 6,-50 3,-46 0,-50"))
    with sheet.at(168, 141, 0.42):
        _boy(sheet)


def _boy(sheet):
    """On tiptoe, in a coat that was cut down for him, waving with both arms."""
    paper, _, _, red, blue, navy = sheet.inks
    for side, angle in ((-1, -30), (1, 38)):
        sheet.fill(navy, brush([(side * 7, -28), (side * 9, -3)], 9, 7))
        sheet.fill(navy, curve("-4,0! -4.6,-12! 4.6,-12! 5,-6 11,-3.6 11,0!") + (side * 9, 0))
        hand = (side * 31, -88)
        sheet.fill(navy, brush(arc([(side * 8, -58), (side * 23, -70), hand]), 12, 9, 8))
        with sheet.at(*hand, angle=angle, flip=side > 0):
            sheet.fill(red, curve("-4.4,1! -5.6,-8 -3,-14 2.6,-14 4.6,-8! 9,-9.6 9.6,-6 4.4,1!"))
    sheet.fill(navy, curve(BOY_COAT))
    sheet.dots(paper, [(6, y, 1.3) for y in (-54, -45, -36)])
    with sheet.at(0, -77, 1.75, -26):
        sheet.fill(navy, curve(figures.HEAD))
        sheet.fill(blue, curve(figures.HATS["wool"]))
        sheet.line(paper, 1.1, arc("5.4,-3 0,-2.6 -6,-0.8"))
