"""Mr Pell: the lantern room. He looks politely at the ceiling while the evidence runs out of his
oil can, and Kesto watches him do it.
"""

import numpy as np

from printshop import Sheet, fade, glow, light, mix, sky, thin
from printshop.shapes import arc, box, brush, curve, cut, oval

INKS = ["#fcf1d0", "#f5c344", "#cf8226", "#2f7468", "#0c2027"]
EYE = (150, 84)
LENS = ("150,2 186,8 218,32 234,66 235,102 222,138 200,160! 100,160! 78,138 65,102 66,66 82,32 "
        "114,8")
FLOOR = 176

# Both are drawn facing right, with their feet on the origin.
PELL = [
    "-3,-127! -9,-120 -11,-104 -8,-86 -10,-70 -17,-50! -6,-55! 6,-58! 8,-80 8,-104 5,-120 3,-127!",
    "-7,-64! -5,-34 -7,-4! -8,0! 9,0! 7,-2.6 -1,-5! 1,-34 3,-62!",
    "-1,-64! 6,-35 7,-4! 6,0! 24,0! 21,-2.8 13,-5! 12.4,-36 8,-66!",
]
PELL_HEAD = ("-3,8! -3.4,0 -7,-6 -6,-13 0,-15.6 5.6,-13 6.4,-9.6! 12,-4.6! 7,-3.8! 8.6,-1.4! "
             "6,-1! 5.6,2.4 2.6,3! 3.6,5.4! 2.8,8!")
BOWLER = "-11,-11! -7.4,-13.4! -6.4,-20 0,-22.6 6,-20.4 7,-14! 11,-13.6! 8,-11.6 -2,-11"
KESTO = [
    "-4,-80! -12,-73 -14,-60 -11,-48 -16,-30 -19,-11! 0,-9 18,-11! 15,-30 10,-47 13,-58 10,-70 4,-80!",
    "-9,-12! -9,0! 3,0! 2,-3 -3,-5! -3,-12!", "3,-12! 3,0! 15,0! 14,-3 9,-5! 9,-12!",
    "-4,-77! -8,-86 -5,-95 2,-97 7.4,-93 8.2,-89.4! 10.8,-85.8! 8.4,-85! 8.6,-83.4! 7.4,-80.4 3.6,-79.4! "
    "4,-76!",
    "8.6,-93.6! 3,-99 -5,-97.4 -9.6,-90 -9,-83! -17,-82! -12,-79.6! -15,-74! -7,-79! 0,-84",
]


def draw(scale=4):
    sheet = Sheet(300, 200, INKS, scale, seed=4)
    _glazing(sheet)
    _floor(sheet)
    _lens(sheet)
    _reflections(sheet)
    with sheet.at(98, 190, 1.08):
        _pell(sheet, sheet.inks[-1])
        _oil(sheet)
    with sheet.at(207, 190, 1.08, flip=True):
        _kesto(sheet, sheet.inks[-1])
    return sheet


def _glazing(sheet):
    paper, gold, brass, green, dark = sheet.inks
    sheet.flood(glow(EYE, 190, (0.35, green), (0.75, mix(green, dark, 0.7)), dark))
    sky.stars(sheet, paper, (0, 0, 300, 120), 150, 2)
    sheet.fill(thin(dark, 0.5), box(0, 116, 300, 40))
    for angle in range(0, 360, 30):
        light.beam(sheet, gold, EYE, angle + 15, 210, 5, 0.6)
    mullions = 150 + 165 * np.sin(np.radians(np.arange(-84, 85, 14)))
    for left, right in zip(mullions, mullions[2:]):
        sheet.line(dark, 1.3, [(left, -4), (right, 146)], [(right, -4), (left, 146)])
    sheet.fill(dark, curve("-5,-5! 305,-5! 305,20! 240,5 150,0 60,5 -5,20!"))
    wall = curve("-5,150! 70,141 150,139 230,141 305,150! 305,200! -5,200!")
    sheet.fill(glow((150, 140), 170, green, dark), wall)
    sheet.line(brass, 1.2, wall)
    for x in (22, 278):
        sheet.line(brass, 0.6, oval(x, 162, 4, 5.4), *([(x - 3, y), (x + 3, y)] for y in (160, 162, 164)))


def _floor(sheet):
    _, gold, brass, green, dark = sheet.inks
    with sheet.inside(oval(150, 212, 190, 212 - FLOOR + 4)):
        sheet.flood(glow((150, 176), 150, brass, (0.45, mix(brass, green, 0.6)), dark))
        sheet.line(thin(dark, 0.6), 0.5, *([(150 + x, 172), (150 + x * 2.2, 200)]
                                           for x in range(-140, 141, 14)))
        sheet.fill(thin(dark, 0.8), "90,189 122,189 96,202 48,202", "190,189 218,189 262,202 208,202")
    sheet.fill(fade((118, 0), (182, 0), dark, (0.35, green), dark), "124,160 176,160 172,174 184,180 "
               "116,180 128,174")
    sheet.line(brass, 1.6, *([(x, 164), (x, 167)] for x in np.arange(112, 190, 3.2)))


def _lens(sheet):
    paper, gold, brass, green, dark = sheet.inks
    with sheet.inside(curve(LENS)):
        sheet.flood(gold)
        for side in (-1, 1):
            _prisms(sheet, EYE[0] + side * 76, 0.36, 0.25)
        with sheet.inside(curve("138,0! 162,0! 196,40 205,84 198,128 178,162! 122,162! 102,128 95,84 104,40")):
            _prisms(sheet, EYE[0], 1.0, 0.0)
        for side in (-1, 1):
            rib = arc([(150 + side * x, y) for x, y in ((12, 0), (46, 40), (55, 84), (48, 128), (28, 162))])
            sheet.line(brass, 2.6, rib)
            sheet.line(mix(brass, dark), 0.7, rib + (side, 0))
    sheet.line(brass, 2.4, curve(LENS))
    sheet.fill(fade((96, 0), (204, 0), mix(brass, dark), gold, brass, mix(brass, dark)),
               box(96, 157, 108, 6))
    light.halo(sheet, paper, *EYE, 40, 1)


def _prisms(sheet, x, squeeze, dimming):
    """A bull's-eye in its rings of glass, narrowed by `squeeze` as it turns away."""
    paper, gold, brass, green, _ = sheet.inks
    for radius in np.arange(128 if squeeze < 1 else 92, 14, -7.0):
        ring, far = oval(x, EYE[1], radius * squeeze, radius), min(1, radius / 110 + dimming)
        with sheet.inside(ring), sheet.at(x, EYE[1]):
            sheet.flood(fade((-radius * squeeze, -radius), (radius * squeeze, radius),
                             mix(gold, brass, far), mix(paper, gold, far), mix(gold, brass, far)))
        sheet.line(mix(gold, mix(brass, green, 0.3), min(1, far * 1.4)), 1.5, ring)
        sheet.fill(paper, *(cut(oval(x, EYE[1], (radius - 2.4) * squeeze, radius - 2.4,
                                     start + radius / 3, start + 55), 1.7) for start in (10, 190)))


def _reflections(sheet):
    """The bull's-eye holds them both, upside down."""
    paper, gold, brass, _, _ = sheet.inks
    sheet.fill(glow(EYE, 16, paper, (0.7, paper), gold), oval(*EYE, 16))
    with sheet.at(EYE[0] + 8, EYE[1] - 11, 0.15, 180):
        _pell(sheet, brass)
    with sheet.at(EYE[0] - 7, EYE[1] - 11, 0.15, 180, flip=True):
        _kesto(sheet, brass)


def _pell(sheet, tone):
    for part in PELL:
        sheet.fill(tone, curve(part))
    with sheet.at(1, -133, angle=-24):
        sheet.fill(tone, curve(PELL_HEAD))
        sheet.fill(tone, curve(BOWLER))
        sheet.line(sheet.inks[1], 0.5, oval(4, -8.4, 1.9), "2,-8.6 -2.6,-8.4", "-3,6.4 3,6.4")
    sheet.fill(tone, brush(arc("0,-118 9,-96 28,-90"), 8, 5.6, 3.6))
    sheet.fill(tone, brush(arc("-6,-118 -20,-96 -9,-80"), 7, 5, 3.6))
    with sheet.at(33, -84, angle=48):
        sheet.fill(tone, curve("-7,9! -5,-3! -2,-6! 2,-6! 5,-3! 7,9!"))
        sheet.fill(tone, brush(arc("5,5 13,-2 19,-10 23,-11"), 3, 1))
        sheet.line(tone, 1.2, arc("-3,-5 -9,-5 -11,1 -6,6"))


def _oil(sheet):
    paper, gold, brass, _, dark = sheet.inks
    sheet.fill(dark, brush(arc("56.4,-74.4 58,-66 58.4,-28"), 1, 0.9, 0.6))
    sheet.fill(gold, brush("58.4,-28 58.4,1", 0.7, 1))
    sheet.fill(gold, curve("36,2 48,-1.4 66,-1.6 78,1 70,4 60,4.4 52,6.4 42,5"))
    sheet.line(paper, 0.5, oval(58.4, 1, 5, 1.1), oval(58.4, 1, 10, 2, 20, 150))


def _kesto(sheet, tone):
    for part in KESTO:
        sheet.fill(tone, curve(part))
    sheet.fill(tone, brush(arc("-8,-72 -24,-57 -11,-46"), 8, 6, 4.6))
    sheet.fill(tone, brush(arc("6,-71 15,-56 21,-58"), 8, 6, 4.4))
    sheet.fill(sheet.inks[3], curve("19,-59! 24,-59! 27,-44! 23,-46! 19,-41! 18,-50"))
    sheet.line(sheet.inks[3], 0.5, arc("8,-93 1,-90 -3,-83 -8,-82"), arc("-11,-47 0,-45.6 10,-47"),
               arc("2,-45 4,-28 4,-12"), arc("-6,-45 -9,-28 -10,-13"))
