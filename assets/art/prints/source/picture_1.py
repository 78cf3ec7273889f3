"""The Goat: a bright morning after snow. The lodger that the log denies waves up at the lamp, and
the goat, who takes the blame, has one of the socks.
"""

import numpy as np

from printshop import Sheet, animals, fade, figures, land, light, mix, sea, sky, station, thin
from printshop.shapes import arc, box, brush, curve, cut, down_to, oval

INKS = ["#fbf6e9", "#f6d487", "#b5d0dc", "#d8402f", "#3f86ad", "#172c47"]
HORIZON = 118
HILL = "-5,168 30,158 70,146 112,138 150,127 190,119 240,117 305,126"
STAIR = "226,120 214,130 186,142 160,156 140,176 132,206"


def draw(scale=4):
    sheet = Sheet(300, 200, INKS, scale, seed=1)
    _morning(sheet)
    _station(sheet)
    _snow(sheet)
    _stair(sheet)
    _household(sheet)
    sky.snow(sheet, sheet.inks[0], (0, 0, 300, 200), 110, size=0.8, seed=3)
    return sheet


def _morning(sheet):
    paper, sun, frost, _, blue, navy = sheet.inks
    sheet.flood(fade((40, 0), (10, HORIZON), blue, (0.6, frost), mix(paper, sun, 0.6)))
    for angle in range(-170, 0, 17):
        light.beam(sheet, paper, (38, 84), angle, 190, 4, 0.2)
    light.ringed_halo(sheet, sun, 38, 84, 34, 0.3, 3)
    sheet.fill(paper, oval(38, 84, 10))
    sky.cumulus(sheet, paper, frost, 270, HORIZON + 8, 190, 62, 3)
    land.fells(sheet, "50,118 76,108 92,112 116,100 140,111 170,106 200,118", HORIZON + 1,
               mix(frost, blue, 0.3), paper, 4)
    sheet.fill(fade((0, HORIZON), (0, 170), mix(blue, frost, 0.3), mix(blue, navy, 0.5)),
               box(0, HORIZON, 300, 60))
    sea.ripples(sheet, frost, (0, HORIZON, 170, 50), 70, 0.55, 1)
    sea.glitter(sheet, mix(paper, sun), 38, HORIZON, 160, 22, 110, 2)
    for x, y, span in ((168, 34, 15), (186, 22, 10), (146, 48, 9)):
        sky.gull(sheet, paper, x, y, span, -14, x)


def _station(sheet):
    paper, sun, frost, red, blue, navy = sheet.inks
    paint = station.Paint(paper, mix(frost, blue, 0.45), red, navy, sun)
    sky.smoke(sheet, paper, "279,93 282,80 292,68 310,60", 9)
    station.house(sheet, 271, 122, 46, paint._replace(wall=red, shade=mix(red, navy, 0.45)))
    sheet.fill(paper, curve("256,97! 270,95.6 287,96.6! 297,109! 288,110.5 279,109 267,110!"))
    station.tower(sheet, 229, 121, 116, paint)
    sheet.fill(paper, cut("214,34.4 244,34.4", 1.6))


def _snow(sheet):
    paper, sun, frost, _, blue, navy = sheet.inks
    sheet.fill(fade((120, 130), (300, 190), paper, (0.5, paper), frost), down_to(arc(HILL), 200))
    for drift in ("205,150 240,138 272,138 305,146", "186,176 226,160 262,160 305,170",
                  "-5,186 24,176 52,176 80,186"):
        ridge = arc(drift)
        top = ridge[:, 1].min()
        sheet.fill(fade((0, top), (0, top + 20), mix(frost, blue, 0.25), thin(frost, 0)),
                   brush(ridge + (0, 6), 0, 14, 16, 8))
    for skyline, floor in (("236,204 246,186 262,182 270,170 290,166 304,172", 204),
                           ("-4,188 12,186 22,194 38,204", 204)):
        land.crag(sheet, skyline, floor, navy, blue, paper, 13, seed=2)
        sheet.fill(paper, brush(arc(skyline), 0, 5, 3, 6, 4))
    land.grass(sheet, navy, "232,196 226,199 42,200 252,146 256,147", 9, seed=4)


def _stair(sheet):
    paper, _, frost, _, blue, navy = sheet.inks
    spine, rail = arc(STAIR), []
    for step, near in enumerate(np.linspace(0, 1, 17) ** 1.5):
        y = 122 + near * 76
        x, half, rise = np.interp(y, spine[:, 1], spine[:, 0]), 6 + near * 34, 0.9 + near * 3.4
        sheet.fill(fade((x - half, 0), (x + half, 0), frost, mix(blue, navy, 0.2)),
                   curve([(x - half, y), (x, y + 0.3), (x + half, y - 0.4), (x + half, y + rise),
                          (x, y + rise), (x - half * 0.9, y + rise)]))
        if step % 3 == 1:
            rail.append((x + half + 1, y - 4 - near * 22))
            sheet.line(navy, 0.5 + near * 1.3, [(x + half + 1, y + rise), rail[-1]])
            sheet.fill(paper, oval(*rail[-1] + np.array([0, -0.6]), 0.8 + near, 0.6 + near * 0.6))
    for start, end in zip(rail, rail[1:]):
        sheet.line(navy, 0.5, arc([start, np.mean([start, end], 0) + (0, 3), end]) + (0, 1.5))


def _household(sheet):
    paper, sun, frost, red, blue, navy = sheet.inks
    for x, y, length in ((60, 184, 46), (108, 181, 52), (156, 161, 34)):
        sheet.fill(thin(blue, 0.35), brush([(x - 12, y), (x + length * 0.6, y + 5)], 2, 5, 1))
    animals.goat(sheet, navy, sun, 62, 184, 36)
    sheet.fill(red, curve("79.4,159.4! 83,159! 83.6,167 87.4,169.4 86.6,172 80.6,170"))
    sheet.fill(paper, box(79.6, 161, 3.8, 1), box(79.8, 163, 3.8, 1))
    figures.keeper(sheet, navy, 112, 181, 62, wind=0.2)
    with sheet.at(112, 181, 0.62):
        sheet.fill(sun, curve(figures.HATS["scarf"]) + (2.5, -91))
        sheet.fill(paper, curve("0,-57! 8.4,-57! 13,-26! 6,-23.6 -1,-24!"))
        sheet.line(navy, 5.4, arc("0,-76 4,-63 9,-50"))
        sheet.line(navy, 0.9, arc("2,-38 9,-50 16,-38"))
        sheet.fill(blue, "1.6,-39 16.4,-39 14.4,-24 3.6,-24")
    with sheet.at(160, 160, angle=-4):
        figures.child(sheet, navy, 0, 0, 36, figures.waving(0.2), mittens=red)
        sheet.fill(red, brush(arc("2.4,-28.6 -2,-28.4 -6,-26 -11,-27"), 2.2, 1.8, 2.6))
