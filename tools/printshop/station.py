"""Oska light station: the tower that sailors call Father, the keeper's house, and their rock.

The tower is drawn 100 high on the origin, and scaled to the height that is asked for.
"""

from collections import namedtuple

import numpy as np

from . import land
from .inks import fade, mix, thin
from .shapes import box, curve, oval, points, rough

# `lamp` is the tone of the lantern and of the windows: a dark one when the light is out.
Paint = namedtuple("Paint", "wall shade band iron lamp")

LAMP_LEVEL = 0.83  # the lamp's share of the tower's height
GALLERY_LEVEL = 0.745

# The rock's skyline, about the foot of a tower 100 high; the sea is at ROCK_FLOOR.
ROCK = points("-150,62 -138,52 -124,51 -117,40 -101,37 -96,25 -80,22 -74,9 -62,5 -56,0 24,0 33,3 "
              "37,14 47,17 50,32 61,37 65,50 78,54 86,62")
TURF = "-66,7 -57,-0.4 -30,-0.6 0,-0.6 25,-0.4 33,4 16,3 2,5 -20,3 -44,5 -66,7"
ROCK_FLOOR = 62


def tower(sheet, x, y, height, paint, light=-1):
    """The tower standing on (x, y), lit from the left (`light` -1) or from the right (1)."""
    with sheet.at(x, y, height / 100, flip=light > 0):
        _shaft(sheet, paint)
        _openings(sheet, paint)
        _lantern(sheet, paint)
        _gallery(sheet, paint)


def _half_width(level):
    return 8.2 + 6.0 * (1 + level / 70) ** 1.7


def _course(top, bottom, proud=0.0):
    """A ring of the shaft between two levels, bowed as it is when seen from below."""
    upper, lower = (oval(0, level, _half_width(level) + proud, -level / 55, 180, 360)
                    for level in (top, bottom))
    side = np.array([(_half_width(level) + proud, level) for level in np.linspace(top, bottom, 12)])
    return np.vstack([upper, side, lower[::-1], side[::-1] * (-1, 1)])


def _rounded(lit, shade, radius=12):
    return fade((-radius, 0), (radius, 0), (0.3, lit), (0.56, mix(lit, shade, 0.4)),
                (0.6, mix(lit, shade, 0.85)), (0.85, shade), (1, mix(lit, shade, 0.75)))


def _shaft(sheet, paint):
    sheet.fill(_rounded(paint.wall, paint.shade), _course(-70, 0))
    sheet.fill(_rounded(paint.band, mix(paint.band, paint.iron, 0.65)), _course(-52, -37))
    sheet.fill(_rounded(mix(paint.wall, paint.shade, 0.55), mix(paint.shade, paint.iron, 0.6)),
               _course(-8, 0, 1.1))
    random, joint = np.random.default_rng(1), thin(paint.iron, 0.22)
    for level in np.arange(-66, 0, 2.2):
        radius = _half_width(level)
        for start in random.uniform(180, 325, 2):
            bed = oval(0, level, radius, -level / 55, start, start + 35)
            sheet.line(joint, 0.2, bed, [bed[6], bed[6] + (0, 2.2)])
    sheet.fill(fade((0, -70), (0, -62), thin(paint.iron, 0.6), thin(paint.iron, 0)),
               _course(-70, -60))


def _arch(x, y, width, height):
    return np.vstack([oval(x, y - height + width / 2, width / 2, None, 180, 360),
                      (x + width / 2, y), (x - width / 2, y)])


def _openings(sheet, paint):
    for level in (-24, -42.5, -58):
        sheet.fill(paint.iron, _arch(-2, level, 2.9, 5.2), box(-4, level, 4, 0.6))
        sheet.fill(paint.lamp, _arch(-2, level - 0.4, 1.8, 4.2))
        sheet.line(paint.iron, 0.25, [(-2, level), (-2, level - 5)],
                   [(-3, level - 2.4), (-1, level - 2.4)])
    sheet.fill(paint.wall, _arch(-2.5, 0, 7, 12))
    sheet.fill(paint.iron, _arch(-2.5, 0, 4.8, 10.6))


def _lantern(sheet, paint):
    sheet.fill(_rounded(paint.wall, paint.shade, 7), box(-6.6, -78.5, 13.2, 5))
    sheet.fill(paint.lamp, box(-6.2, -88, 12.4, 9.6))
    sheet.fill(mix(paint.lamp, paint.wall, 0.9), oval(0, -83.2, 3, 4.2))
    for left, right in zip((-6.2, -4.3, 0, 4.3), (-4.3, 0, 4.3, 6.2)):
        sheet.line(paint.iron, 0.22, [(left, -88), (right, -78.5)], [(right, -88), (left, -78.5)])
    sheet.line(paint.iron, 0.5, "-6.2,-88 -6.2,-78.5 6.2,-78.5 6.2,-88")
    sheet.fill(_rounded(mix(paint.band, paint.iron, 0.35), paint.iron, 7),
               curve("-7.4,-88.4! -5.6,-91.8 -1.2,-94.4! 1.2,-94.4! 5.6,-91.8 7.4,-88.4!"))
    sheet.fill(paint.iron, box(-7.8, -88.8, 15.6, 1.1), oval(0, -95.3, 1.4),
               "0,-99.6 3.8,-99.9 2.8,-98.9 3.8,-98 0,-98.4")
    sheet.line(paint.iron, 0.35, "0,-95 0,-100.6", "-2.6,-99 0,-99")


def _gallery(sheet, paint):
    sheet.fill(mix(paint.shade, paint.iron, 0.6), "-8.3,-69.5 -11.5,-73.4 11.5,-73.4 8.3,-69.5")
    for across in np.sin(np.radians(np.arange(-80, 81, 20))):
        sheet.line(mix(paint.wall, paint.shade, 0.55 + across * 0.45), 0.8,
                   [(across * 8, -69.6), (across * 11, -73.2)])
    sheet.fill(paint.iron, box(-12.4, -74.5, 24.8, 1.3))
    posts = np.sin(np.radians(np.arange(-90, 91, 15))) * 12
    sheet.line(paint.iron, 0.28, *([(x, -74), (x, -78.6)] for x in posts), "-12,-76.6 12,-76.6")
    sheet.line(paint.iron, 0.45, "-12,-78.7 12,-78.7")


def house(sheet, x, y, width, paint, light=-1):
    """A boarded house with its gable to the light; (x, y) is the middle of its foot."""
    with sheet.at(x, y, width / 40, flip=light > 0):
        sheet.fill(paint.shade, box(-4, -12, 24, 12))
        sheet.fill(paint.wall, "-20,0 -20,-12 -12,-21 -4,-12 -4,0")
        sheet.line(thin(paint.iron, 0.25), 0.2, *(box(-20, -up, 40, 0) for up in range(2, 12, 2)))
        sheet.fill(paint.iron, box(6, -26, 3, 6), box(5.5, -26.4, 4, 0.9), box(-20, -1, 40, 1.2))
        sheet.fill(mix(paint.band, paint.iron, 0.3), "-12,-21.6 13.5,-21.6 21.6,-11.4 -3.4,-11.4")
        sheet.line(paint.iron, 0.8, "-21,-11.2 -12,-21.5 -3.4,-11.5 21.4,-11.5")
        for left in (-14, 1, 12):
            sheet.fill(paint.iron, box(left - 0.5, -9.3, 5, 5.8))
            sheet.fill(paint.lamp, *(box(left + across, -8.8 + down, 1.8, 2.2)
                                     for across in (0, 2.2) for down in (0, 2.6)))
        sheet.fill(paint.iron, oval(-12, -15, 1.1))


def rock(sheet, x, y, height, dark, lit, rim, light=-1):
    """The rock under a tower of `height` that stands on (x, y)."""
    with sheet.at(x, y, height / 100):
        land.crag(sheet, ROCK, ROCK_FLOOR, dark, lit, rim, 14, light, seed=4)
        sheet.fill(fade((0, -1), (0, 5), mix(lit, rim, 0.45), lit),
                   rough(TURF, 0.8))
        stair(sheet, "-112,57 -78,39 -96,27 -60,5", dark, mix(lit, rim, 0.5))


def stair(sheet, landings, iron, stone):
    """Flights of steps with a handrail, that zigzag up through the points `landings`."""
    landings = points(landings)
    for foot, head in zip(landings, landings[1:]):
        sheet.fill(iron, [foot, head, head + (0, 4), foot + (0, 3)])
        steps = np.linspace(foot, head, int(abs(head[1] - foot[1]) / 1.4))
        sheet.fill(stone, *(box(x - 2, y, 4, 0.8) for x, y in steps))
        sheet.line(iron, 0.4, steps - (0, 4), *([step, step - (0, 4)] for step in steps[::3]))
