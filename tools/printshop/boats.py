"""What sails the strait. Each vessel heads right, with (x, y) amidships on its waterline, and is
drawn 100 long.
"""

import numpy as np

from . import figures
from .inks import mix, thin
from .shapes import arc, box, brush, curve, oval

SHEER = "-49,-14 -36,-9 -10,-6.6 18,-7 38,-10.5 50,-17"
HULL = SHEER.replace("-14", "-14!") + "! 47,-7 39,1! -40,1! -46,-5"

PASSENGER_HATS = ("scarf", "brim", "scarf", "wool", "cap", "bun", "scarf")
ROWERS = (-7, 21)
SEARCHLIGHT = (0.14, -0.245)  # from amidships, as shares of the cutter's length


def hull(sheet, tone, strake):
    """An open clinker hull, about the origin."""
    sheet.fill(tone, curve(HULL))
    sheet.fill(tone, brush(arc("44,-3 49.4,-13 51,-22"), 2.4, 1.4),
               brush(arc("-44,-2 -48.4,-11 -49.6,-18"), 2.4, 1.4))
    with sheet.inside(curve(HULL)):
        sheet.line(strake, 1.5, arc(SHEER) + (0, 0.9))
        sheet.line(thin(strake, 0.55), 0.35, *(arc(SHEER) + (0, down) for down in (3.6, 5.6, 7.6)))


def ferry(sheet, x, y, length, tone, strake, mittens=None, flip=False, time=0.0):
    """The crowded ferry under oars. Given the tone of his `mittens`, the boy stands and waves."""
    stroke = np.sin(time * 2.1)
    with sheet.at(x, y, length / 100, np.sin(time * 1.3) * 1.2, flip):
        figures.person(sheet, tone, -41, -3, 26, figures.LEANING, "scarf")
        _passengers(sheet, mix(tone, strake, 0.55), -1.5, seed=1)
        _passengers(sheet, tone, 1.5, seed=2)
        if mittens is not None:
            figures.child(sheet, tone, 41, -8, 20, figures.waving(time), mittens=mittens)
        hull(sheet, tone, strake)
        for place in ROWERS:
            blade = (place - 6 - 13 * stroke, 2.5 + 2.5 * np.cos(time * 2.1))
            sheet.fill(mix(tone, strake, 0.6),
                       brush([(place - 7 + 3 * stroke, -10.5), blade], 0.8, 0.8, 0.8, 2))
        sheet.line(tone, 1.1, "-33,-19 -58,3")


def _passengers(sheet, tone, level, seed):
    random = np.random.default_rng(seed)
    for place in np.arange(-31, 31, 6.2) + seed * 2:
        bowed = figures.SEATED._replace(neck=np.array([random.uniform(0, 14), -55]))
        figures.person(sheet, tone, place, level - place ** 2 / 700, random.uniform(23, 31), bowed,
                       random.choice(PASSENGER_HATS), flip=random.random() < 0.3, head=1.1)


def skiff(sheet, x, y, length, tone, strake, hat="cap", flip=False, time=0.0):
    """A small boat with one rower."""
    stroke = np.sin(time * 2.1)
    with sheet.at(x, y, length / 100, np.sin(time * 1.5) * 1.5, flip):
        figures.person(sheet, tone, 6, 1, 56, figures.rowing(stroke), hat, flip=True)
        hull(sheet, tone, strake)
        sheet.fill(mix(tone, strake, 0.6),
                   brush([(-6 + 8 * stroke, -22), (-2 - 26 * stroke, 7)], 1.4, 1.4, 1.4, 3.4))


def cutter(sheet, x, y, length, tone, lamp, flip=False):
    """The patrol cutter: a gun forward, a raked funnel, and a searchlight over the bridge."""
    with sheet.at(x, y, length / 100, flip=flip):
        for part in ("-50,-5 10,-6 52,-10 46,1 -47,1", box(-26, -11, 48, 6), box(6, -19, 15, 9),
                     box(4.5, -20, 18, 1.2), "-12,-10 -14.5,-25 -7.5,-25 -4,-10",
                     "29,-7 30,-13 36,-13 38,-8", box(13.2, -23, 1.6, 4), oval(14, -24.5, 2.3),
                     curve("-43,-11! -29,-11! -31,-8 -41,-8")):
            sheet.fill(tone, part)
        sheet.line(tone, 0.9, "2,-10 0,-42", "35,-11.5 45,-14.5", "-4,-34 5,-34", "-41,-5 -41,-12",
                   "-31,-5 -31,-12")
        sheet.line(tone, 0.25, "51,-10 0,-41 -48,-14 -48,-5", "-48,-8 -26,-8")
        sheet.fill(lamp, *(box(left, -17.4, 2.4, 2) for left in (10, 13.6, 17.2)))
        sheet.dots(lamp, [(left, -8, 0.6) for left in range(-20, 18, 7)] + [(14, -24.5, 1.5)])


def smack(sheet, x, y, length, tone, sail, flip=False, heel=0.0):
    """A fishing boat under gaff and jib."""
    with sheet.at(x, y, length / 100, heel, flip):
        sheet.fill(sail, curve("10,-17! 10,-72! -24,-96! -36,-58 -50,-21!"))
        sheet.fill(mix(sail, tone, 0.25), curve("15,-84! 42,-46 68,-19! 18,-16! 21,-48"))
        sheet.line(tone, 1.6, "12,-6 12,-98", "12,-16 -52,-20", "12,-71 -26,-97", "45,-13 70,-18")
        figures.person(sheet, tone, -36, -2, 26, figures.SEATED, "brim")
        hull(sheet, tone, sail)
