"""The Letter: the inquiry. Three men sit behind the letter, and the woman who wrote it stands in
the light and says nothing.
"""

import numpy as np

from printshop import Sheet, fade, figures, glow, light, mix, sky, thin
from printshop.shapes import arc, box, brush, curve, cut, down_to, oval, points, rough, toward

INKS = ["#f5edd9", "#d8b987", "#4a7cba", "#a5362e", "#5a4642", "#1d171c"]
FLOOR = 146
WINDOWS = (52, 122, 192, 262)
KESTO = (84, 183)
SHOULDERS = "-15,0! -14,-12 -10,-18 -3,-20.5! 3,-20.5! 10,-18 14,-12 15,0!"
# Each assessor: place, girth, lean of the head, and hat.
ASSESSORS = [(186, 0.8, 16, "cap"), (222, 1.12, 0, None), (258, 0.9, -8, "cap")]


def draw(scale=4):
    sheet = Sheet(300, 200, INKS, scale, seed=8)
    _hall(sheet)
    for x in WINDOWS:
        _window(sheet, x)
    _floor(sheet)
    _shaft(sheet)
    _bench(sheet)
    _clock(sheet)
    _kesto(sheet)
    return sheet


def _hall(sheet):
    _, ochre, _, _, umber, black = sheet.inks
    sheet.flood(fade((0, 0), (0, FLOOR), black, (0.6, umber), mix(umber, black, 0.3)))
    for x in np.arange(17, 300, 70):
        sheet.fill(fade((x - 7, 0), (x + 7, 0), mix(umber, ochre, 0.35), umber, black),
                   box(x - 7, 0, 14, FLOOR), box(x - 9.5, 30, 19, 4), box(x - 9.5, 136, 19, 10))
        sheet.line(thin(black, 0.5), 0.5,
                   *([(x + flute, 36), (x + flute, 134)] for flute in (-4, -1, 2)))
        sheet.line(mix(umber, ochre, 0.15), 1.6, oval(x + 35, 30, 27, None, 180, 360))
        sheet.line(thin(black, 0.7), 0.6,
                   *(box(x + left, 124, 20, 17)[[0, 1, 2, 3, 0]] for left in (13, 37)))


def _window(sheet, x):
    paper, ochre, blue, _, umber, black = sheet.inks
    pane = np.vstack([oval(x, 30, 17, None, 180, 360), (x + 17, 114), (x - 17, 114)])
    sheet.line(mix(umber, ochre, 0.4), 4, np.vstack([pane, pane[:1]]))
    with sheet.inside(pane):
        sheet.flood(fade((0, 10), (0, 114), mix(blue, paper, 0.3), mix(blue, paper, 0.9)))
        if x == WINDOWS[0]:
            light.halo(sheet, paper, x - 4, 44, 80, 1)
        _town(sheet, x)
        sky.snow(sheet, paper, (x - 17, 12, 34, 102), 240, size=1.15, seed=x)
        sheet.line(black, 0.8, *([(x + bar, 30), (x + bar, 114)] for bar in (-5.7, 5.7)),
                   *([(x - 17, y), (x + 17, y)] for y in range(30, 114, 14)),
                   oval(x, 30, 5.7, None, 180, 360),
                   *([(x + side * 3, 25), (x + side * 10, 14)] for side in (-1, 1)))
    sheet.fill(mix(umber, ochre, 0.6), box(x - 21, 114, 42, 2.4))


def _town(sheet, x):
    paper, _, blue, _, umber, _ = sheet.inks
    random = np.random.default_rng(x)
    if x == WINDOWS[1]:
        sheet.fill(mix(blue, paper, 0.25), points("-3,0 -3,-34 1,-58 5,-34 5,0") + (x, 114))
    for left in np.arange(x - 24, x + 17, 11):
        roof = points("0,0 6,-7 12,0") + (left + random.normal(0, 2), random.uniform(96, 110))
        sheet.fill(mix(blue, umber, random.uniform(0.1, 0.4)), down_to(roof, 114))
        sheet.line(paper, 1.4, roof)


def _floor(sheet):
    _, _, _, _, umber, black = sheet.inks
    sheet.fill(fade((0, FLOOR), (0, 200), umber, mix(umber, black, 0.6)), box(0, FLOOR, 300, 60))
    sheet.line(thin(black, 0.6), 0.4, *([(150 + x, FLOOR), (150 + x * 2.3, 200)]
                                        for x in range(-150, 151, 7)))
    sheet.line(black, 0.8, box(0, FLOOR, 300, 0))


def _shaft(sheet):
    paper, ochre, _, _, _, black = sheet.inks
    sheet.flood(glow((90, 120), 250, (0.3, thin(black, 0)), thin(black, 0.55)))
    for inset in (0, 5, 10):
        sheet.fill(fade((0, 14), (0, 196), thin(paper, 0.3), thin(ochre, 0.2)),
                   [(35 + inset, 30), (52, 14 + inset), (67 - inset, 22), (138 - inset * 2, 192),
                    (62 + inset * 2, 192), (35 + inset, 114)])
    for column in range(3):
        for near, far in ((166, 171), (172, 178), (179, 186), (187, 195)):
            sheet.fill(mix(paper, ochre, 0.3), [
                (54 + (y - 166) * 0.4 + (column + side) * (19 + (y - 166) * 0.22), y)
                for y, side in ((near, 0), (near, 0.93), (far, 0.93), (far, 0))])
    sky.snow(sheet, thin(paper, 0.6), (60, 100, 44, 60), 40, size=0.6, seed=1)


def _bench(sheet):
    paper, ochre, _, red, umber, black = sheet.inks
    for x, girth, lean, hat in ASSESSORS:
        with sheet.at(x, 148, 1.0 + (girth > 1) * 0.14):
            sheet.fill(mix(red, black, 0.5), curve("-13,0! -13,-36! 0,-43 13,-36! 13,0!"))
            _assessor(sheet, girth, lean, hat)
    sheet.fill(black, "146,186 304,186 304,200 138,200 138,193 146,193")
    sheet.line(mix(umber, ochre, 0.4), 0.6, "146,186 304,186", "138,193 304,193")
    sheet.fill(mix(red, ochre, 0.2), "160,146 292,146 300,153 152,153")
    sheet.fill(fade((150, 150), (290, 190), red, mix(red, black, 0.65)), box(152, 153, 148, 31))
    sheet.fill(thin(black, 0.4), *(brush(arc([(x, 154), (x + 1, 168), (x - 1, 184)]), 0, 1.5, 4)
                                   for x in (160, 173, 192, 206, 238, 251, 270, 288)))
    sheet.line(ochre, 0.5, *([(x, 183), (x, 186)] for x in np.arange(152.5, 300, 1.4)))
    sheet.line(ochre, 0.9, oval(222, 167, 8), "222,162 222,172", "219.5,164.5 224.5,164.5",
               arc("217.5,168.5 222,172.4 226.5,168.5"))
    sheet.fill(paper, "236,148 246,148 248,151 237,151")
    sheet.fill(black,
               curve("272,150! 271,144 274,140! 274,136! 277,136! 277,140! 280,144 279,150!"))
    sheet.fill(black, brush(arc("212,132 203,143 200,132"), 6, 5, 3.4))
    with sheet.at(200, 124, angle=8):
        sheet.fill(paper, box(-5, -7, 10, 13.4))
        sheet.line(umber, 0.3, *(rough([(-3.6, y), (3.6 - (y > 1) * 3, y)], 0.3, y + 5)
                                 for y in range(-5, 4, 2)))
    sheet.fill(ochre, oval(199.6, 130.6, 1.9, 2.3), oval(236, 147, 2.8, 1.5),
               oval(178, 147, 2.4, 1.3))


def _assessor(sheet, girth, lean, hat):
    paper, ochre, _, _, umber, black = sheet.inks
    sheet.fill(black, curve(SHOULDERS) * (girth, 1))
    sheet.dots(ochre, [(side * 3, y, 0.6) for side in (-1, 1) for y in (-11, -7)])
    sheet.line(ochre, 1.1, *(points("6,-19.6 11,-17.4") * (side * girth, 1) for side in (-1, 1)))
    with sheet.at(-0.5, -26, 0.8, -lean, flip=True):
        sheet.fill(fade((5, 0), (-4, 0), ochre, umber), curve(figures.HEAD) * (1, 0.85))
        sheet.line(black, 0.6, "2.2,-1.6 4.6,-1", "3.4,0 3.7,0")
        if hat:
            sheet.fill(black, curve(figures.HATS[hat]), curve("2,4.4! 4,2.8 6,3.4!"))
            sheet.line(ochre, 0.7, "-5,-3.4 5.6,-4.6")
        else:
            sheet.fill(paper, curve("-6,-2! -3,-2 -1,2 2,3.4 5.6,2.8! 6,8 3,13! -2,7 -5,3"))
    sheet.fill(paper, "-3,-20.6 2.6,-20.6 0,-15")
    sheet.fill(black, "-0.8,-19.4 0.6,-19.4 0.6,-14 -0.6,-14")


def _clock(sheet):
    """A fine one. It loses about a minute in the hour."""
    paper, ochre, _, _, umber, black = sheet.inks
    with sheet.at(157, 62):
        sheet.fill(black, oval(0, 0, 13), curve("-6,10! 6,10! 6,38! 0,45! -6,38!"),
                   oval(0, -14, 2.4))
        sheet.fill(umber, box(-3.6, 15, 7.2, 22))
        sheet.line(ochre, 0.6, "0,14 1,31", oval(0, 0, 11.4))
        sheet.dots(ochre, [(1, 32, 2.6)])
        sheet.fill(mix(paper, ochre, 0.4), oval(0, 0, 10))
        sheet.line(black, 0.6, *([toward((0, 0), hour, 7.4), toward((0, 0), hour, 9)]
                                 for hour in range(0, 360, 30)))
        sheet.fill(black, cut("0.8,0.8 -4,-4.6", 1.3), cut("-0.6,-1.4 3.2,7.4", 1))


def _kesto(sheet):
    paper, _, blue, _, _, black = sheet.inks
    x, y = KESTO
    with sheet.overprint():
        sheet.fill(thin(black, 0.75), brush([(x + 1, y - 1), (x + 14, y + 18)], 8, 13, 9))
    with sheet.at(x, y, 0.5):
        figures.person(sheet, black, 0, 0, 100, hat="bun", coat=0.75)
        # She has no dress, and wears the lookout's jersey.
        with sheet.inside(curve("-3,-84! -9,-78 -10.6,-62 -11,-46! 0,-45 11.4,-46! 10,-62 9.6,-74 "
                                "5,-83!")):
            sheet.flood(fade((-10, 0), (14, 0), blue, blue, mix(blue, black, 0.5)))
            sheet.line(paper, 1, *([(at, level + at % 2 * 2.4) for at in range(-12, 13, 3)]
                                   for level in (-76, -69)))
            sheet.line(thin(black, 0.6), 0.8, arc("-3,-70 -2,-58 2,-48"), arc("5,-68 6,-58 9,-50"))
