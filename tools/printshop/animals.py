"""The station's goat and the village's hens. Each faces right and stands on (x, y)."""

import numpy as np

from .shapes import arc, brush, curve

GOAT = ("-38,-58! -47,-71! -33,-64 -14,-62 8,-64 19,-68 27,-82 33,-88 41,-86 47,-78 55,-71 54,-66! "
        "49,-65! 48,-52! 42,-66! 37,-68! 33,-56 28,-41 18,-33! 14,-29! 11,-33! 4,-28! 0,-31! "
        "-7,-27! -10,-31! -20,-33 -34,-36 -40,-46")
GOAT_LEGS = ("22,-46 22,-22 21,-2", "16,-46 14,-22 11,-2", "-29,-50 -28,-32 -36,-20 -35,-2",
             "-24,-48 -20,-32 -27,-20 -23,-2")
HEN = ("-46,-88! -30,-84 -12,-62 8,-62 18,-84 24,-92! 24,-101! 30,-97! 35,-101! 37,-91! 40,-86! "
       "50,-81! 40,-78! 39,-70! 36,-52 22,-30 0,-22 -26,-34 -40,-60! -52,-68! -44,-72! -54,-80!")


def goat(sheet, tone, horn, x, y, height, flip=False, time=0.0):
    """She walks as `time` runs."""
    with sheet.at(x, y, height / 100, flip=flip):
        sheet.fill(horn, brush(arc("39,-85 35,-98 24,-104 13,-99"), 5, 4, 0.5))
        sheet.fill(horn, brush(arc("41,-85 41,-98 33,-107 24,-108"), 4, 3, 0.5))
        for index, leg in enumerate(map(arc, GOAT_LEGS)):
            swing = np.sin(time * 6 + np.pi * (index % 3 > 0)) * np.linspace(0, 9, len(leg))
            sheet.fill(tone, brush(leg + np.outer(swing, (1, 0)), 15, 7, 4.2, 3.6, 5.4))
        sheet.fill(tone, curve(GOAT))
        sheet.fill(tone, brush(arc("33,-83 24,-85 15,-81"), 3, 6, 0))
        sheet.dots(horn, [(42, -79, 1.3)])


def hen(sheet, tone, x, y, height, flip=False):
    """At a run."""
    with sheet.at(x, y, height / 100, 14 * (-1 if flip else 1), flip):
        sheet.fill(tone, curve(HEN))
        sheet.line(tone, 4, "4,-26 20,-8 32,-12", "-4,-26 -16,-4 -6,2")
