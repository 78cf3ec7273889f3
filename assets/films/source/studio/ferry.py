"""The Fulmar from close by, with her people bowed low. She heads left, and is 100 long."""

from contextlib import contextmanager

import numpy as np
from printshop import boats, figures, mix, sea, thin
from printshop.shapes import arc, brush, curve, cut, oval

STROKE = 3.0  # seconds from one pull of the oars to the next
THOLES = (-13, 12)
ROWS = ((13, -8.6, 0.3), (13, -6.4, 0.14), (11, -4.2, 0))  # how many, their level, their haze

BACK = curve("-13,8! -15,-10 -11,-24 -2,-31 6,-29 11,-19 13,8!")
FOLDS = [cut(arc(fold), 1.1) for fold in ("2,-28 -6,-20 -9,-6", "5,-24 2,-14 8,-6",
                                          "-3,-29 -10,-22 -12,-14")]
HEAD = curve(figures.HEAD)
HATS = [curve(figures.HATS[hat]) for hat in ("scarf", "brim", "scarf", "wool", "cap", "bun")]


@contextmanager
def _afloat(sheet, x, y, length, time):
    """Draws aboard her, with the bow to the right and the origin amidships on the waterline."""
    heave = np.sin(time * 1.1) * length / 350
    with sheet.at(x, y + heave, length / 100, np.sin(time * 0.9 + 1) * 0.8, flip=True):
        yield


def ferry(sheet, x, y, length, ink, rim, time, rowing=True):
    with _afloat(sheet, x, y, length, time):
        turn = 2 * np.pi * (time / STROKE if rowing else 0.75)
        _crowd(sheet, ink, rim, time)
        for thole in THOLES:
            with sheet.at(thole + 4, -6.5, 0.28, -17 * np.cos(turn), flip=True):
                huddled(sheet, ink, rim, 4, 10)
        _hull(sheet, ink, rim)
        for thole in THOLES:
            _oar(sheet, ink, rim, thole, turn)


def _hull(sheet, ink, rim):
    with sheet.at(0, -0.25):
        boats.hull(sheet, rim, rim)
    boats.hull(sheet, ink, mix(ink, rim, 0.3))


def _crowd(sheet, ink, rim, time):
    """The passengers, row by row, and Edda at the steering oar."""
    for tone, offset in ((rim, 0.25), (ink, 0)):
        figures.person(sheet, tone, -41 + offset, -4 - offset, 25, figures.LEANING, "scarf", 0.6)
    sheet.line(ink, 0.8, "-33,-20 -58,3")
    random = np.random.default_rng(41)
    for count, level, haze in ROWS:
        for place in np.linspace(-31, 30, count) + random.normal(0, 0.8, count):
            sway = np.sin(time * 0.9 + place) * 2.5
            with sheet.at(place, level - place ** 2 / 520 + random.normal(0, 0.4),
                          random.uniform(0.2, 0.27), sway, flip=random.random() < 0.25):
                huddled(sheet, mix(ink, rim, haze), rim, random.integers(len(HATS)),
                        random.uniform(12, 48) + sway)


def huddled(sheet, ink, rim, hat, bow):
    """One passenger, about 40 high, whose head is bent by `bow` degrees."""
    for tone, lift in ((rim, 0.9), (ink, 0)):
        with sheet.at(lift * 0.4, -lift):
            sheet.fill(tone, BACK)
            with sheet.at(2, -27, angle=bow), sheet.at(1, -8, 1.05):
                sheet.fill(tone, HEAD)
                sheet.fill(tone, HATS[hat])
    sheet.fill(thin(rim, 0.2), *FOLDS)


def _oar(sheet, ink, rim, thole, turn):
    """The blade is in the water for the first half of each stroke."""
    pull, dip = -np.cos(turn), np.sin(turn)
    pivot, blade = np.array([thole, -7.2]), np.array([thole - 2 - 11 * pull, 2.2 + 2.6 * dip])
    hands = pivot + (pivot - blade) * 0.3
    sheet.line(ink, 1.6, [(thole + 4 + 1.8 * pull, -12), hands])
    for tone, lift in ((rim, 0.22), (mix(ink, rim, 0.25), 0)):
        sheet.fill(tone, brush(np.array([hands, blade]) - (0, lift), 0.6, 0.7, 0.6, 0.6, 1.5, 1.7))
    sheet.fill(ink, oval(*pivot, 0.6))
    sea.rings(sheet, thin(rim, max(dip, 0)), blade[0], 4.4, 7, turn / 2)
