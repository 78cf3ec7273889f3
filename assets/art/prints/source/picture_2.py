"""Firewood: soldiers watch a "ferry" burn on the East Shore, and the hens run for it. The real
one leaves in the bottom right corner, which is torn away until the end.
"""

import numpy as np

from printshop import (Sheet, animals, boats, fade, figures, glow, land, light, mix, sea, sky,
                       station, thin)
from printshop.shapes import arc, box, brush, curve, cut, oval, rough

INKS = ["#f9ebc8", "#f6b744", "#de5a2e", "#7d2f45", "#231428"]
HORIZON, FIRE = 100, (84, 166)
HILL = "-5,52 22,56 48,70 78,82 104,96 128,106 150,113 172,118"
BEACH = "-5,110! 150,113 172,118! 146,124 140,134 156,146 152,166 138,184 140,204! -5,204!"
HOUSES = [(52, 78, 15), (10, 76, 19), (74, 92, 17), (34, 92, 21), (100, 105, 17), (8, 106, 24),
          (58, 110, 23), (124, 115, 15), (28, 126, 28)]
SOLDIERS = [(36, 184, 33, False), (18, 193, 38, False), (129, 176, 29, True)]


def draw(scale=4):
    sheet = Sheet(300, 200, INKS, scale, seed=2)
    _sunset(sheet)
    _village(sheet)
    _smoke(sheet)
    _bonfire(sheet)
    _onlookers(sheet)
    _ferry(sheet)
    return sheet


def _sunset(sheet):
    paper, gold, flame, plum, soot = sheet.inks
    sheet.flood(fade((0, 0), (0, HORIZON), plum, (0.45, flame), (0.9, gold), mix(gold, paper)))
    light.ringed_halo(sheet, gold, 236, 90, 56, 0.25)
    sheet.fill(paper, oval(236, 90, 17))
    sky.streak(sheet, mix(flame, gold, 0.3), 200, 80, 90, 5, 1)
    sky.streak(sheet, mix(flame, plum, 0.3), 270, 62, 110, 7, 2)
    far = mix(plum, flame, 0.25)
    land.fells(sheet, "218,100 225,96 230,92 242,92 247,97 254,100", HORIZON, far)
    station.tower(sheet, 237, 93, 24, station.Paint(far, far, far, far, gold))
    sheet.fill(fade((0, HORIZON), (0, 200), mix(gold, flame, 0.55), (0.5, mix(gold, flame, 0.3)),
                    mix(flame, plum, 0.25)), box(0, HORIZON, 300, 100))
    sea.ripples(sheet, mix(flame, plum, 0.45), (120, HORIZON, 190, 100), 170, 0.75, 2)
    sea.glitter(sheet, paper, 236, HORIZON + 1, 190, 30, 150, 4)


def _village(sheet):
    _, gold, flame, plum, soot = sheet.inks
    land.fells(sheet, HILL, 119, fade((0, 50), (0, 120), soot, mix(soot, plum, 0.7)))
    for x in range(-2, 30, 4):
        land.spruce(sheet, soot, x, 58, 15 + x * 5 % 7, x + 2)
    sheet.line(gold, 1.4, curve(BEACH) + (1.5, 0.5))
    sheet.fill(glow(FIRE, 80, gold, (0.35, flame), (0.7, plum), mix(soot, plum, 0.6)), curve(BEACH))
    sheet.fill(soot, "33,70 33,48 37,26 41,48 41,70")
    sheet.line(soot, 0.5, "37,28 37,21", "35,23.4 39,23.4")
    sheet.fill(gold, box(36, 51, 2, 4))
    for index, (x, y, width) in enumerate(HOUSES):
        wall = mix(plum, flame, (y - 70) / 60)
        station.house(sheet, x, y, width, station.Paint(wall, mix(plum, soot, 0.4), soot, soot,
                                                        gold if index % 3 else soot), light=1)


def _smoke(sheet):
    _, gold, flame, plum, soot = sheet.inks
    random = np.random.default_rng(3)
    spine = arc("84,140 92,108 112,72 150,40 205,20 290,4")
    for index in range(len(spine) - 1, -1, -1):
        age = index / len(spine)
        for _ in range(3):
            radius = (6 + 17 * age) * random.uniform(0.5, 1)
            x, y = spine[index] + random.normal(0, 2.5 + 7 * age, 2)
            underside = mix(flame, plum, min(1, age * 1.5))
            sheet.fill(fade((x + radius * 0.5, y + radius), (x, y - radius * 0.2), underside,
                            mix(plum, soot, 0.4 + 0.6 * age)), oval(x, y, radius * 1.15, radius))
    sparks = spine[random.integers(0, 20, 90)] + random.normal(0, 9, (90, 2))
    sheet.fill(gold, *(cut([spark, spark + (1, -2.2)], 0.6) for spark in sparks))


def _bonfire(sheet):
    paper, gold, flame, _, soot = sheet.inks
    random = np.random.default_rng(5)
    with sheet.at(*FIRE):
        for tone, size in ((flame, 1.0), (gold, 0.75), (paper, 0.48)):
            for root in np.linspace(-19, 19, 9) * size ** 0.5:
                tall = size * (60 - abs(root) * 1.7) * random.uniform(0.7, 1.1)
                tongue = arc([(root, 0), (root * 1.1 - 2, -tall * 0.35), (root * 0.7 + 4, -tall * 0.7),
                              (root * 0.6 + 3, -tall)])
                sheet.fill(tone, brush(tongue, 7, 10 * size, 5 * size, 0))
        # No keel and no ribs: a gable, a pop-hole and a little ladder.
        sheet.line(soot, 1.5, "-13,0 -13,-17 0,-27 13,-16 14,0", "-16,-15 0,-27", "-13,-6 14,-5")
        sheet.line(soot, 0.8, "-8,-6 -8,-20", "8,-5 8,-14", "-13,-17 4,-16", "14,-6 27,2",
                   arc("-3,-6 -3,-11 0,-13 3,-11 3,-6"), "17,-6 17,-3", "21,-3.5 21,-0.5")
        sheet.fill(soot, rough("-25,3 -17,-2 0,-1 16,-2 24,3 0,5", 1.4, 2))


def _onlookers(sheet):
    _, _, _, _, soot = sheet.inks
    for x, y, height, flip in SOLDIERS:
        away = (x - FIRE[0]) * 0.7, (y - FIRE[1]) * 0.9
        sheet.fill(thin(soot, 0.6), brush([(x, y - 1), (x + away[0], y + away[1])], 5, 9))
        figures.person(sheet, soot, x, y, height, flip=flip)
        with sheet.at(x, y, height / 100, flip=flip):
            sheet.fill(soot, brush("-8,-42 -15,-118", 6, 3, 2.5, 0.6))
    for x, y, height, flip in ((66, 183, 9, True), (92, 187, 10, False), (108, 181, 8, False)):
        animals.hen(sheet, soot, x, y, height, flip)
    land.grass(sheet, soot, [(x, 202) for x in range(0, 138, 4)], 11, seed=2)


def _ferry(sheet):
    paper, gold, flame, plum, soot = sheet.inks
    sea.glitter(sheet, mix(soot, plum), 244, 175, 190, 60, 50, 3)
    boats.ferry(sheet, 246, 174, 84, soot, plum, flame)
    sheet.fill(paper, cut(arc("280,175 250,177 204,175.5 186,177"), 0.9))
