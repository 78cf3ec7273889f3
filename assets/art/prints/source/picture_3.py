"""The Medal: grey dawn, the cutter on the Teeth, and eleven men on her deck. The ferry arrives
under the West Shore's pines in the bottom left corner, which is torn away until the end.
"""

import numpy as np

from printshop import Sheet, boats, fade, figures, land, light, mix, sea, sky, thin
from printshop.shapes import along, arc, box, curve, oval, points

INKS = ["#f1ebdc", "#ecc5a4", "#cc4a36", "#93a5a6", "#4a6470", "#16222c"]
HORIZON = 112
HULL = "-84,-8! -20,-9 40,-14 84,-24! 78,0 66,17! -78,17!"
SKERRIES = "70,155 98,156 116,164 113,174 130,182 132,194 146,203"
# The woods, far to near: how dark, the level of their foot, how far they reach, how tall.
WOODS = [(0.0, 140, 78, 26), (0.5, 149, 100, 26), (1.0, 154, 64, 32)]
CREW = (-76, -70, -63, -57, -50, 35, 40, 46, 73)


def draw(scale=4):
    sheet = Sheet(300, 200, INKS, scale, seed=3)
    _dawn(sheet)
    with sheet.at(198, 110, 1.0, -17):
        _upperworks(sheet)
        _hull(sheet)
    _reef(sheet)
    _west_shore(sheet)
    return sheet


def _dawn(sheet):
    paper, blush, red, grey, slate, _ = sheet.inks
    sheet.flood(fade((0, 0), (0, HORIZON), slate, (0.35, grey), (0.8, blush), paper))
    light.halo(sheet, paper, 150, 100, 90, 0.7)
    for seed, (x, y, length) in enumerate([(60, 14, 220), (250, 24, 180), (40, 44, 150),
                                           (280, 58, 110), (60, 78, 110)]):
        sky.streak(sheet, thin(blush, 0.8), x, y + 1.4, length, 15 - seed * 2, seed + 3)
        sky.streak(sheet, mix(slate, grey, 0.1 + seed * 0.22), x, y, length, 15 - seed * 2,
                   seed + 3)
    sky.smoke(sheet, paper, "165,73 148,52 120,44 70,46", 16)
    sheet.line(fade((0, 70), (0, 14), thin(paper, 0), paper), 0.7,
               arc("228,78 240,28 256,14 266,20"))
    light.halo(sheet, red, 266, 21, 13, 0.9)
    sheet.dots(paper, [(266, 21, 1.2)])
    sheet.fill(slate, box(0, HORIZON, 300, 90))
    sea.swell(sheet, (0, HORIZON, 300, 32), slate, grey, paper, 8, 0.55, 2)


def _upperworks(sheet):
    _, _, red, grey, slate, ink = sheet.inks
    sheet.line(ink, 0.3, "83,-24 8,-78 -82,-22", "-4,-64 8,-78 20,-64")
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
    sheet.line(ink, 1.3, "58,-23 69,-27", arc("-40,-20 -40,-30 -44,-33 -48,-31"))
    for index, x in enumerate(CREW):
        deck = np.interp(x, (-84, -20, 40, 84), (-8, -9, -14, -24))
        _sailor(sheet, x, deck, index)
    _sailor(sheet, -33, -21, 1)
    _sailor(sheet, -2, -21, 4)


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
    sea.wave(sheet, sea.crest(90, 170, 138, 44, 3.4, 6), 3.4, slate, grey, paper)
    sea.surf(sheet, paper, "104,143 200,146 312,150", 22, 4)
    sea.surf(sheet, paper, "108,140 170,144", 10, 1)
    for rank, (level, height) in enumerate(((148, 4), (160, 5), (175, 6), (193, 7))):
        if rank == 2:
            with sheet.at(206, 171, angle=-7):
                boats.skiff(sheet, 0, 0, 50, ink, paper, "scarf", flip=True, time=0.5)
        line = sea.crest(90, 300, level, height * 13, height, rank + 11)
        sea.wave(sheet, line, height, mix(slate, ink, rank * 0.25),
                 mix(grey, paper, 0.2), paper, rank)
    for x, y, span in ((96, 66, 12), (112, 80, 8), (284, 78, 9)):
        sky.gull(sheet, ink, x, y, span, 12, x)
    # The twelfth man's lifebuoy.
    sea.rings(sheet, paper, 268, 183, 17)
    sheet.line(paper, 2.2, oval(268, 181, 6, 3))
    sheet.line(red, 2.3,
               *(oval(268, 181, 6, 3, start, start + 30) for start in (20, 125, 205, 300)))


def _west_shore(sheet):
    """A wooded point and a string of skerries hide the cove from the strait."""
    paper, blush, red, grey, slate, ink = sheet.inks
    for x, y, length, height in ((0, 120, 200, 50), (20, 136, 200, 36), (20, 130, 150, 44)):
        sky.fog(sheet, paper, x, y, length, height)
    with sheet.inside([(-5, 153), *arc(SKERRIES), (-5, 204)]):
        sheet.flood(fade((0, 150), (0, 204), paper, (0.5, blush), mix(blush, grey, 0.6)))
        sea.glitter(sheet, mix(grey, slate), 24, 154, 162, 90, 60, 5)
        sea.ripples(sheet, grey, (0, 156, 130, 46), 36, 0.55, 2)
        sea.glitter(sheet, slate, 66, 185, 198, 52, 50, 1)
    _woods(sheet)
    _boulders(sheet, SKERRIES, 30, 2.6, 8)
    boats.ferry(sheet, 64, 184, 70, ink, slate, red, flip=True)
    land.spruce(sheet, ink, 4, 200, 104, 4)
    _boulders(sheet, "-2,194 20,198 42,204", 7, 9, 6)


def _woods(sheet):
    _, _, _, grey, slate, ink = sheet.inks
    random = np.random.default_rng(3)
    for darkness, foot, reach, tallest in WOODS:
        tone = mix(grey, mix(slate, ink, darkness * 0.6), min(1, darkness * 2))
        sheet.fill(tone,
                   curve(f"-5,{foot}! -5,{foot - 16}! {reach * 0.5},{foot - 9} {reach},{foot}!"))
        for x in np.arange(0, reach - 6, 3.6):
            inland = 1 - x / reach
            land.spruce(sheet, tone, x + random.normal(), foot - inland * 9,
                        tallest * (0.3 + 0.7 * inland) * random.uniform(0.6, 1.1), int(x))


def _boulders(sheet, line, count, first_size, last_size):
    _, blush, _, _, slate, ink = sheet.inks
    random = np.random.default_rng(count)
    for (x, y), size in zip(along(arc(line), count), np.linspace(first_size, last_size, count)):
        with sheet.at(x + random.normal(0, size * 0.5), y + 1, size * random.uniform(0.6, 1.2)):
            stone = points("-1.3,0 -0.9,-0.65 -0.1,-1 0.8,-0.7 1.3,0 0.2,0.15")
            stone += random.normal(0, 0.11, stone.shape)
            sheet.fill(ink, stone)
            sheet.fill(fade((0, -1), (0, 0), mix(slate, blush, 0.3), ink),
                       [*stone[1:5], (0.1, -0.4)])
