"""No Signals Observed: the whole rock at nightfall, and one spark on the West Shore."""

import numpy as np

from printshop import Sheet, fade, figures, land, light, mix, sea, sky, station, thin
from printshop.shapes import box, brush, curve, cut, oval, rough

INKS = ["#f7ead0", "#f5bf72", "#dc7566", "#76608e", "#343a66", "#14172e"]
FOOT, HEIGHT, HORIZON, WATERLINE = (212, 106), 88, 128, 158
LAMP = (FOOT[0], FOOT[1] - HEIGHT * station.LAMP_LEVEL)
SPARK = (38, 123.5)


def draw(scale=4, with_tower=True):
    sheet = Sheet(300, 200, INKS, scale, seed=9)
    _nightfall(sheet)
    _reflection(sheet)
    _rock(sheet)
    if with_tower:
        _tower(sheet)
    _water(sheet)
    return sheet


def _nightfall(sheet):
    paper, amber, rose, violet, indigo, _ = sheet.inks
    sheet.flood(fade((14, -4), (0, HORIZON), indigo, (0.36, violet), (0.68, rose), (0.92, amber),
                     mix(amber, paper)))
    sky.stars(sheet, paper, (0, 0, 300, 50), 60, 4)
    for seed, (x, y, length) in enumerate([(70, 62, 170), (270, 74, 130), (110, 88, 130),
                                           (20, 99, 100)]):
        sky.streak(sheet, mix(rose, amber, 0.3 + seed * 0.25), x, y + 1.2, length, 9 - seed, seed)
        sky.streak(sheet, mix(mix(violet, indigo, 0.3), rose, seed * 0.15), x, y, length,
                   9 - seed, seed)
    land.fells(sheet, "-5,112 22,104 48,113 76,108 110,121 150,128", HORIZON,
               mix(violet, rose, 0.4),
               thin(amber, 0.5), 2)
    land.fells(sheet, "-5,117 14,115 44,120 70,123 98,128", HORIZON, indigo, seed=5)
    for x in np.arange(0, 34, 1.3):
        land.spruce(sheet, indigo, x, 119 + x / 14, 6 + x * 7 % 4 - x / 12, int(x))
    sheet.mirror(HORIZON, 200 - HORIZON, 0)
    sheet.fill(fade((0, HORIZON), (0, 200), thin(violet, 0.2), thin(indigo, 0.4)),
               box(0, HORIZON, 300, 80))


def _reflection(sheet):
    _, amber, _, _, indigo, night = sheet.inks
    with sheet.at(FOOT[0], 2 * WATERLINE - FOOT[1], HEIGHT / 100, 180, flip=True):
        sheet.fill(fade((0, 62), (0, 10), night, thin(indigo, 0.8)), station.ROCK * 0.96)
    sheet.ruffle(HORIZON, 200 - HORIZON, 2.6)
    sheet.fill(thin(amber, 0.7), cut([(-60, HORIZON), (170, HORIZON)], 0.6),
               cut([(230, HORIZON), (360, HORIZON)], 0.6))


def _paint(sheet, lamp):
    paper, amber, rose, violet, indigo, night = sheet.inks
    return station.Paint(mix(paper, amber, 0.45), mix(violet, indigo, 0.3), rose, night, lamp)


def _rock(sheet):
    _, amber, rose, violet, indigo, night = sheet.inks
    station.house(sheet, 180, FOOT[1], 31, _paint(sheet, violet))
    station.rock(sheet, *FOOT, HEIGHT * 0.96, night, mix(violet, rose, 0.35), amber)
    sheet.fill(mix(violet, indigo),
               rough("156,112 164,105.6 196,105.4 234,105.6 240,110 200,110.6", 0.4))
    # The footing is all that is left when the tower has gone.
    sheet.fill(night, rough("199.6,106 200,103.6 208,104.6 216,104.4 224,103 224.4,106", 0.4))
    sheet.line(night, 0.9, "66,153.6 108,153.6", *([(x, 152), (x, 160)] for x in range(68, 98, 7)))
    sheet.fill(night, curve("153,112! 155,107.4 157,106 159,107.4 161,110!"))
    sheet.fill(night, brush("157,107 157.6,96", 0.5, 0.5, 0.5, 1.4, 1.2))
    land.grass(sheet, night, [(x, 106.4) for x in (164, 166, 228, 231, 233)], 2.6)


def _tower(sheet):
    paper, amber, _, _, _, night = sheet.inks
    light.beam(sheet, amber, LAMP, 184, 190, 5.5, 0.6)
    light.halo(sheet, amber, *LAMP, 22, 0.9)
    station.tower(sheet, *FOOT, HEIGHT, _paint(sheet, amber))
    light.halo(sheet, paper, *LAMP, 7, 1)
    gallery = FOOT[1] - HEIGHT * station.GALLERY_LEVEL
    figures.keeper(sheet, night, FOOT[0] - 8.6, gallery, 8.6, flip=True)
    figures.person(sheet, night, FOOT[0] + 8.6, gallery, 9.6, flip=True)


def _water(sheet):
    paper, amber, rose, violet, indigo, night = sheet.inks
    sea.ripples(sheet, mix(rose, violet, 0.3), (90, WATERLINE, 210, 42), 90, 0.7, 3)
    sea.ripples(sheet, thin(indigo, 0.7), (-20, HORIZON + 10, 100, 66), 50, 0.8, 4)
    sea.glitter(sheet, paper, SPARK[0], HORIZON + 1, 186, 7, 70, 2)
    light.halo(sheet, amber, *SPARK, 9, 1)
    sheet.fill(paper, oval(*SPARK, 1.2), *(cut([SPARK - ray, SPARK + ray], 0.7)
                                           for ray in np.eye(2) * 7))
    sea.surf(sheet, mix(amber, rose, 0.4), "86,158 286,158", 3, 1)
    for x, y, span in ((128, 96, 8), (139, 90, 6), (262, 104, 6)):
        sky.gull(sheet, night, x, y, span, -10, x)
