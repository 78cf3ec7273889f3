"""Firewood: soldiers watch a "ferry" burn on the East Shore, and the hens run for it. The real
one leaves in the bottom right corner, which is torn away until the end.
"""

import numpy as np

from printshop import (Sheet, animals, boats, fade, figures, land, light, mix, sea, sky, station,
                       thin)
from printshop.shapes import arc, box, brush, cut, oval, rough, toward

INKS = ["#f9ebc8", "#f6b744", "#de5a2e", "#7d2f45", "#231428"]
HORIZON, FIRE = 100, (84, 166)
HILL = "-5,52 22,56 48,70 78,82 104,96 128,106 150,113 172,118"
SHORE = "172,118 150,123 140,132 152,144 154,162 141,182 138,204"
HOUSES = [(56, 76, 14), (8, 70, 17), (72, 88, 16), (42, 88, 18), (20, 86, 19), (122, 109, 14),
          (60, 101, 19), (4, 102, 22), (138, 116, 13), (33, 106, 22), (52, 120, 23), (14, 124, 27)]
SOLDIERS = [(40, 180, 35, False), (20, 194, 44, False), (126, 174, 31, True)]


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
    light.dotted_halo(sheet, paper, 236, 90, 52, 1.7)
    sheet.fill(paper, oval(236, 90, 17))
    sky.streak(sheet, mix(flame, gold, 0.3), 200, 80, 90, 5, 1)
    sky.streak(sheet, mix(flame, plum, 0.3), 270, 62, 110, 7, 2)
    far = mix(plum, flame, 0.25)
    land.fells(sheet, "218,100 225,96 230,92 242,92 247,97 254,100", HORIZON, far)
    station.tower(sheet, 237, 93, 24, station.Paint(far, far, far, far, gold))
    sheet.fill(fade((0, HORIZON), (0, 200), mix(flame, plum, 0.2), (0.25, flame),
                    (0.62, mix(gold, flame, 0.35)), flame), box(0, HORIZON, 300, 100))
    sea.ripples(sheet, gold, (130, HORIZON, 180, 70), 130, 0.8, 5)
    sea.ripples(sheet, mix(flame, plum, 0.5), (120, HORIZON, 190, 100), 150, 1.0, 2)
    sea.glitter(sheet, paper, 236, HORIZON + 1, 168, 32, 150, 4)
    for seed, level in enumerate((189, 198)):
        sea.wave(sheet, sea.crest(120, 300, level, 44, 2.4, seed), 2.4,
                 mix(plum, soot, seed * 0.4), mix(flame, plum, 0.3 + seed * 0.5), gold, seed)


def _village(sheet):
    paper, gold, flame, plum, soot = sheet.inks
    land.fells(sheet, "30,62 62,60 96,74 130,84 160,95 190,100", HORIZON, mix(plum, flame, 0.4))
    for reach, width in ((9, 0.5), (5, 0.9), (1.5, 1.8)):
        sheet.fill(paper, cut(rough(arc(SHORE), 0.5, depth=1) + (reach, 0), width))
    ground = [*rough(HILL, 1), *arc(SHORE), (-5, 204)]
    with sheet.inside(ground):
        sheet.flood(fade((0, 60), (0, 140), soot, mix(soot, plum, 0.6)))
        with sheet.at(FIRE[0], FIRE[1] + 1):
            for radius, tone in ((84, plum), (62, mix(plum, flame)), (44, flame), (30, gold)):
                sheet.halftone(tone, (-90, -40, 180, 80), lambda x, y, radius=radius:
                               2.6 * (1 - np.hypot(x, y * 2.3) / radius), 1.7)
        _shadows(sheet)
    sheet.line(soot, 0.7, *([(x, 128), (x, 135)] for x in range(140, 172, 5)))
    sheet.line(soot, 1.3, "130,130.6 172,130")
    for x in range(-2, 30, 4):
        land.spruce(sheet, soot, x, 58, 15 + x * 5 % 7, x + 2)
    sheet.fill(soot, "33,70 33,48 31.6,48 37,26 42.4,48 41,48 41,56 52,56 56,63 56,72")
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
    for index in range(len(spine) - 1, -1, -2):
        age = index / len(spine)
        for side in (-1, 1):
            radius = (6 + 15 * age) * random.uniform(0.75, 1.1)
            centre = spine[index] + side * radius * 0.4 + random.normal(0, 1 + 3 * age, 2)
            _billow(sheet, centre, radius, mix(flame, plum, min(0.75, age * 1.1)),
                    mix(mix(flame, plum, min(1, 0.45 + age * 2)), soot, age), random)
    sparks = spine[random.integers(0, 20, 90)] + random.normal(0, 9, (90, 2))
    sheet.fill(gold, *(cut([spark, spark + (1, -2.2)], 0.6) for spark in sparks))


def _billow(sheet, centre, radius, underside, top, random):
    """A knot of smoke, lit from below."""
    lobes = [oval(*toward(centre, angle + random.normal(0, 8), radius * random.uniform(0.7, 0.9)),
                  radius * random.uniform(0.22, 0.45)) for angle in range(0, 360, 28)]
    sheet.fill(fade(centre + radius * np.array([0.7, 1.2]), centre + radius * 0.1, underside, top),
               oval(*centre, radius * 0.85), *lobes)


def _bonfire(sheet):
    paper, gold, flame, _, soot = sheet.inks
    random = np.random.default_rng(5)
    with sheet.at(*FIRE):
        for tone, size in ((flame, 1.0), (gold, 0.76), (paper, 0.46)):
            for root in np.linspace(-17, 17, 9):
                tall = size * (66 - abs(root) * 1.9) * random.uniform(0.7, 1.1)
                rise = np.linspace(0, 1, 24)
                lick = np.sin(rise * 8 + root) * 3 * rise + rise * (6 + root * 0.1)
                sheet.fill(tone, brush(np.column_stack([root + lick, -tall * rise]),
                                       7, 8 * size, 5 * size, 2.4 * size, 0))
        # No keel and no ribs: a gable, a pop-hole and a little ladder.
        sheet.line(soot, 1.5, "-13,0 -13,-17 0,-27 13,-16 14,0", "-16,-15 0,-27", "-13,-6 14,-5")
        sheet.line(soot, 0.8, "-8,-6 -8,-20", "8,-5 8,-14", "-13,-17 4,-16", "14,-6 27,2",
                   arc("-3,-6 -3,-11 0,-13 3,-11 3,-6"), "17,-6 17,-3", "21,-3.5 21,-0.5")
        sheet.fill(soot, rough("-25,3 -17,-2 0,-1 16,-2 24,3 0,5", 1.4, 2))


def _shadows(sheet):
    for x, y, _, _ in SOLDIERS:
        away = (x + (x - FIRE[0]) * 0.8, y + (y - FIRE[1]) * 0.9)
        sheet.fill(thin(sheet.inks[-1], 0.7), brush([(x, y - 1), away], 3, 7, 5))


def _onlookers(sheet):
    _, _, flame, _, soot = sheet.inks
    for x, y, height, flip in SOLDIERS:
        stance = figures.walking(0.2) if flip else figures.STANDING
        figures.person(sheet, flame, x + (-0.6 if flip else 0.6), y, height, stance, flip=flip)
        figures.person(sheet, soot, x, y, height, stance, flip=flip)
        with sheet.at(x, y, height / 100, flip=flip):
            sheet.fill(soot, brush("-8,-42 -15,-118", 6, 3, 2.5, 0.6))
    for x, y, height, flip in ((66, 183, 9, True), (92, 187, 10, False), (108, 181, 8, False)):
        animals.hen(sheet, soot, x, y, height, flip)
    land.grass(sheet, soot, [(x, 202) for x in range(0, 138, 4)], 11, seed=2)


def _ferry(sheet):
    paper, _, flame, plum, soot = sheet.inks
    sea.glitter(sheet, mix(soot, plum), 244, 173, 185, 64, 60, 3)
    boats.ferry(sheet, 246, 173, 84, soot, plum, flame)
    sheet.fill(paper, cut(arc("284,173.6 268,174.6 250,173.6 226,174.6 204,173.5 184,175"), 0.9))
