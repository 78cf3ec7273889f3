"""The Medal: grey dawn, the cutter on the Teeth, and eleven men on her deck. The ferry arrives
under the West Shore's pines in the bottom left corner, which is torn away until the end.
"""

import numpy as np

from printshop import Sheet, boats, fade, figures, land, light, mix, sea, sky, thin
from printshop.shapes import arc, box, brush, curve, oval

INKS = ["#f1ebdc", "#ecc5a4", "#cc4a36", "#93a5a6", "#4a6470", "#16222c"]
HORIZON = 112
HULL = "-84,-8! -20,-9 40,-14 84,-24! 78,0 66,17! -78,17!"
CREW = (-70, -63, -55, -49, 36, 41, 47, 66, 72)


def draw(scale=4):
    sheet = Sheet(300, 200, INKS, scale, seed=3)
    _dawn(sheet)
    with sheet.at(196, 106, 1.0, -17):
        _upperworks(sheet)
        _hull(sheet)
    _reef(sheet)
    _west_shore(sheet)
    return sheet


def _dawn(sheet):
    paper, blush, red, grey, slate, ink = sheet.inks
    sheet.flood(fade((0, 0), (0, HORIZON), slate, (0.35, grey), (0.8, blush), paper))
    light.halo(sheet, paper, 150, 100, 90, 0.7)
    for seed, (x, y, length) in enumerate([(60, 14, 220), (250, 24, 180), (40, 44, 150),
                                           (280, 58, 110), (60, 78, 110)]):
        sky.streak(sheet, thin(blush, 0.8), x, y + 1.4, length, 15 - seed * 2, seed + 3)
        sky.streak(sheet, mix(slate, grey, 0.1 + seed * 0.22), x, y, length, 15 - seed * 2, seed + 3)
    sky.smoke(sheet, paper, "163,68 148,52 120,44 70,46", 16)
    sheet.line(fade((0, 70), (0, 14), thin(paper, 0), paper), 0.7, arc("226,70 240,28 256,14 266,20"))
    light.halo(sheet, red, 266, 21, 13, 0.9)
    sheet.dots(paper, [(266, 21, 1.2)])
    sheet.fill(grey, box(0, HORIZON, 300, 90))
    sea.swell(sheet, (0, HORIZON, 300, 30), slate, grey, paper, 8, 0.55, 2)


def _upperworks(sheet):
    paper, blush, red, grey, slate, ink = sheet.inks
    sheet.line(ink, 0.3, "83,-24 8,-78 -82,-22", "8,-60 -4,-20", "8,-60 20,-34", "-4,-64 8,-78 20,-64")
    sheet.line(ink, 1.4, "8,-12 8,-82", "-82,-8 -82,-23")
    sheet.line(ink, 0.9, "-4,-64 20,-64")
    sheet.fill(ink, "3.4,-56 12.6,-56 11.6,-49 4.4,-49")
    sheet.fill(fade((-27, 0), (-12, 0), grey, ink), "-24,-18 -28,-45 -15,-45 -10,-18")
    sheet.fill(red, "-27,-38 -27.6,-42 -14.5,-42 -13.8,-38")
    sheet.fill(fade((-44, 0), (32, 0), grey, slate), box(-44, -20, 74, 12), box(10, -33, 21, 14))
    sheet.fill(ink, box(-46, -21, 56, 1.4), box(8, -34.4, 25, 1.8), box(20.4, -38, 1.6, 4),
               oval(21, -40, 3.2), box(-8, -18, 4, 9))
    sheet.fill(ink, *(box(x, -30.4, 3.6, 4) for x in (12.5, 18.5, 24.5)))
    sheet.dots(ink, [(x, -15.5, 1.2) for x in (-38, -30, -22, -14, 4, 12, 20)])
    sheet.fill(slate, "50,-15 51,-25 59,-26 62,-18")
    sheet.line(ink, 1.3, "58,-24 73,-33", arc("-40,-20 -40,-30 -44,-33 -48,-31"))
    for index, x in enumerate(CREW):
        deck = np.interp(x, (-84, -20, 40, 84), (-8, -9, -14, -24))
        _sailor(sheet, x, deck, index)
    _sailor(sheet, -33, -21, 1)
    _sailor(sheet, -2, -21, 3)


def _sailor(sheet, x, y, index):
    stance = (figures.STANDING, figures.waving(index), figures.LEANING)[index % 3]
    with sheet.at(x, y + 0.5, angle=12):
        figures.person(sheet, sheet.inks[-1], 0, 0, 11.5, stance, coat=0.2, flip=x > -60)


def _hull(sheet):
    paper, _, red, grey, slate, ink = sheet.inks
    with sheet.inside(curve(HULL)):
        sheet.flood(fade((0, -22), (0, 6), slate, ink))
        sheet.fill(fade((0, 3), (0, 20), red, mix(red, ink, 0.7)), "-90,7 90,2 90,20 -90,20")
        sheet.line(paper, 0.7, "-90,7 90,2")
        sheet.line(grey, 0.6, arc("-84,-6 -20,-7 40,-12 84,-22"))
        sheet.line(thin(ink, 0.6), 0.3, *([(x, -24), (x - 1, 18)] for x in range(-70, 80, 13)))
        sheet.dots(grey, [(x, -4 - max(0, x) * 0.1, 0.9) for x in range(-50, 70, 13)])
    sheet.line(grey, 0.9, "73,-15 72,-7", arc("69,-9 72,-6.4 75,-9"))


def _reef(sheet):
    paper, _, red, grey, slate, ink = sheet.inks
    land.crag(sheet, "196,150 212,122 219,130 232,104 241,122 252,110 262,98 272,124 281,116 "
              "292,92 304,120", 152, ink, slate, grey, 11, seed=3)
    sea.surf(sheet, paper, "104,142 200,146 304,150", 17, 4)
    for rank, (level, height) in enumerate(((148, 4), (160, 5), (175, 6), (193, 7))):
        if rank == 2:
            with sheet.at(206, 168, angle=-7):
                boats.skiff(sheet, 0, 0, 46, ink, paper, "scarf", flip=True)
        line = sea.crest(0, 300, level, height * 13, height, rank + 11)
        sea.wave(sheet, line, height, mix(slate, ink, rank * 0.25), mix(grey, slate, 0.3), paper, rank)
    # The twelfth man's lifebuoy.
    sheet.line(paper, 2.2, oval(268, 181, 6, 3))
    sheet.line(red, 2.3, *(oval(268, 181, 6, 3, start, start + 30) for start in (20, 125, 205, 300)))


def _west_shore(sheet):
    """A cove that fades into the open sea through the morning mist."""
    paper, blush, red, grey, slate, ink = sheet.inks
    for size in np.linspace(1, 0.62, 12):
        sheet.fill(thin(mix(blush, paper, 0.35), 0.3), oval(30, 186, 128 * size, 72 * size))
    sea.ripples(sheet, grey, (10, 140, 105, 60), 46, 0.55, 2)
    for x, y, height in ((44, 152, 30), (35, 154, 42), (53, 152, 19), (24, 156, 36)):
        land.spruce(sheet, mix(slate, grey, 0.3), x, y, height, x)
    land.fells(sheet, "-5,148 30,149 52,151 66,156", 157, mix(slate, grey, 0.3))
    sea.glitter(sheet, slate, 78, 183, 196, 50, 40, 1)
    boats.ferry(sheet, 78, 182, 74, ink, slate, red, flip=True)
    for x, y, height in ((3, 186, 84), (17, 190, 62)):
        land.spruce(sheet, ink, x, y, height, x)
    land.crag(sheet, "-5,180 14,182 27,188 38,193 54,203", 204, ink, slate, blush, 8, 1, 2)
