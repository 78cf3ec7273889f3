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
RIB = arc("162,0 196,40 205,84 198,128 178,162")
FLOOR = 176

# Both are drawn facing right, with their feet on the origin.
PELL = [
    "-3,-127! -9,-120 -11,-104 -8,-86 -10,-70 -17,-50! -6,-55! 6,-58! 8,-80 8,-104 5,-120 3,-127!",
    "-7,-64! -5,-34 -7,-4! -8,0! 9,0! 7,-2.6 -1,-5! 1,-34 3,-62!",
    "-1,-64! 6,-35 7,-4! 6,0! 24,0! 21,-2.8 13,-5! 12.4,-36 6.6,-66!",
]
PELL_HEAD = ("-3,4! -3.4,0 -7,-6 -6,-13 0,-15.6 5.6,-13 6.4,-9.6! 12,-4.6! 7,-3.8! 8.6,-1.4! "
             "6,-1! 5.6,2.4 2.6,3! 2,4!")
BOWLER = "-11,-11! -7.4,-13.4! -6.4,-20 0,-22.6 6,-20.4 7,-14! 11,-13.6! 8,-11.6 -2,-11"
KESTO = [
    "-3,-81! -9,-75 -10,-62 -8,-51 -14,-32 -18,-11! 0,-9 16,-11! 13,-31 7,-50 10,-62 7,-72 3,-77 "
    "3,-82!",
    "-8,-12! -8,0! 2,0! 1,-2.4 -3.6,-4.6! -3.4,-12!",
    "3,-12! 3,0! 14,0! 13,-2.4 7.4,-4.6! 7.6,-12!",
]
KESTO_HEAD = "-4,4! -7,-6 -4,-14 3,-15 7,-11 7.4,-8! 9.8,-4.8! 7.6,-4! 7.8,-2.4! 6.4,0.4 3,1! 3,4!"
HEADSCARF = ("7.8,-12! 3,-17 -4.6,-16 -8.6,-9 -7.6,-2! -15,-3! -11.6,0! -14,6! -6.6,1.6! -2.6,0! "
             "0,-7 3,-10.4")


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
    light.dotted_halo(sheet, mix(gold, green, 0.3), *EYE, 150, 2.4)
    for angle in range(0, 360, 30):
        light.beam(sheet, gold, EYE, angle + 15, 210, 5, 0.6)
    mullions = 150 + 165 * np.sin(np.radians(np.arange(-84, 85, 14)))
    for left, right in zip(mullions, mullions[2:]):
        sheet.line(dark, 1.3, [(left, -4), (right, 146)], [(right, -4), (left, 146)])
    sheet.fill(dark, curve("-5,-5! 305,-5! 305,20! 240,5 150,0 60,5 -5,20!"))
    wall = curve("-5,150! 70,141 150,139 230,141 305,150! 305,200! -5,200!")
    sheet.fill(glow((150, 140), 170, green, dark), wall)
    sheet.line(brass, 1.2, wall)
    for x in mullions:
        sheet.line(thin(dark, 0.6), 0.6, [(x, 152), (x, 200)])
        sheet.dots(mix(brass, green, 0.4), [(x + 2, y, 0.5) for y in range(155, 190, 5)])


def _floor(sheet):
    _, _, brass, green, dark = sheet.inks
    with sheet.inside(oval(150, 212, 190, 212 - FLOOR + 4)):
        sheet.flood(glow((150, 176), 150, brass, (0.45, mix(brass, green, 0.6)), dark))
        sheet.line(thin(dark, 0.6), 0.5, *([(150 + x, 172), (150 + x * 2.2, 200)]
                                           for x in range(-140, 141, 14)))
        sheet.fill(thin(dark, 0.8), "90,189 122,189 96,202 48,202",
                   "190,189 218,189 262,202 208,202")
    sheet.fill(fade((118, 0), (182, 0), dark, (0.35, green), dark),
               "124,160 176,160 172,174 184,180 "
               "116,180 128,174")
    sheet.line(brass, 1.6, *([(x, 164), (x, 167)] for x in np.arange(112, 190, 3.2)))


def _lens(sheet):
    paper, gold, brass, _, dark = sheet.inks
    with sheet.inside(curve(LENS)):
        sheet.flood(gold)
        for side in (-1, 1):
            _prisms(sheet, EYE[0] + side * 76, 0.42, 0.55)
        with sheet.inside([*RIB, *(RIB * (-1, 1) + (300, 0))[::-1]]):
            _prisms(sheet, EYE[0], 1.0, 0.0)
        for side in (-1, 1):
            rib = (RIB - EYE) * (side, 1) + EYE
            sheet.line(brass, 2.6, rib)
            sheet.line(mix(brass, dark), 0.7, rib + (side, 0))
            sheet.dots(paper, [(*spot, 0.5) for spot in rib[::2]])
    sheet.line(brass, 2.4, curve(LENS))
    sheet.fill(mix(brass, dark, 0.3), "128,0 172,0 166,7 134,7")
    sheet.fill(fade((96, 0), (204, 0), mix(brass, dark), gold, brass, mix(brass, dark)),
               box(96, 157, 108, 6))
    light.halo(sheet, paper, *EYE, 40, 1)


def _prisms(sheet, x, squeeze, dimming):
    """A bull's-eye in its rings of glass, narrowed by `squeeze` as it turns away."""
    paper, gold, brass, green, _ = sheet.inks
    for radius in np.arange(156 if squeeze < 1 else 92, 14, -7.0):
        far = min(1, radius / 100 + dimming)
        # Each prism runs from a bright inner edge to a deep outer one.
        for inset, tone in ((0, mix(gold, mix(brass, green, 0.3 * far), min(1, far * 1.5))),
                            (1.2, mix(gold, brass, far * 0.7)), (3, mix(paper, gold, far)),
                            (5.6, mix(paper, gold, far * 0.5))):
            sheet.fill(tone, oval(x, EYE[1], (radius - inset) * squeeze, radius - inset))
        sheet.fill(paper, *(cut(oval(x, EYE[1], (radius - 3.4) * squeeze, radius - 3.4,
                                     start, start + 40), 3.6 * squeeze) for start in (28, 208)))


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
    sheet.fill(tone, brush("0,-122 0,-134", 6, 6))
    sheet.fill(mix(tone, sheet.inks[3], 0.8), "-3.6,-128.4 3.8,-127.6 5,-124 -4,-125.6")
    sheet.dots(sheet.inks[2], [(5.6, y, 0.6) for y in (-108, -100, -92, -84)])
    with sheet.at(-1, -135, angle=-24):
        sheet.fill(tone, curve(PELL_HEAD))
        sheet.fill(tone, curve(BOWLER))
        sheet.line(sheet.inks[1], 0.5, oval(4, -8.4, 1.9), "2,-8.6 -2.6,-8.4")
    sheet.fill(tone, brush(arc("0,-118 9,-96 28,-90"), 8, 5.6, 3.6))
    sheet.fill(tone, brush(arc("-5,-118 -19,-97 -6,-80"), 7, 5, 3.6))
    with sheet.at(33, -84, angle=48):
        sheet.fill(tone, curve("-7,9! -5,-3! -2,-6! 2,-6! 5,-3! 7,9!"))
        sheet.fill(tone, brush(arc("5,5 13,-2 19,-10 23,-11"), 3, 1))
        sheet.line(tone, 1.2, arc("-3,-5 -9,-5 -11,1 -6,6"))


def _oil(sheet):
    paper, gold, _, _, dark = sheet.inks
    sheet.fill(dark, brush(arc("56.4,-74.4 58,-66 58.4,-28"), 1, 0.9, 0.6))
    sheet.fill(gold, brush("58.4,-28 58.4,1", 0.7, 1))
    sheet.fill(gold, curve("36,2 48,-1.4 66,-1.6 78,1 70,4 60,4.4 52,6.4 42,5"))
    sheet.line(paper, 0.5, oval(58.4, 1, 5, 1.1), oval(58.4, 1, 10, 2, 20, 150))


def _kesto(sheet, tone):
    for part in KESTO:
        sheet.fill(tone, curve(part))
    green = sheet.inks[3]
    with sheet.at(0, -82, angle=-12):
        sheet.fill(tone, curve(KESTO_HEAD))
        sheet.fill(mix(tone, green, 0.8), curve(HEADSCARF))
    sheet.fill(tone, brush(arc("-5,-73 -19,-60 -8,-50"), 6.4, 5, 3.6))
    sheet.fill(tone, brush(arc("3,-72 11,-58 22,-60"), 6.4, 5, 3.2))
    sheet.fill(mix(tone, green, 0.8), curve("-2,-51! 7,-51! 12,-33 14,-17! 4,-15 -4,-16! -4,-34"))
    sheet.line(tone, 0.5, arc("2,-48 3,-32 3,-17"), arc("5,-48 8,-32 9,-19"))
    sheet.fill(green, curve("22,-61! 26,-61! 29,-46! 25,-48! 22,-43! 20.6,-52"))
    sheet.fill(tone, oval(23.4, -60.6, 2.6, 2))
