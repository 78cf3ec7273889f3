"""Rock, far shores and what grows on them."""

import numpy as np

from .inks import fade, mix, thin
from .shapes import arc, brush, cut, down_to, points, rough


def crag(sheet, skyline, floor, dark, lit, rim, block=14.0, light=-1, seed=0):
    """Jointed granite under `skyline`, lit from the left (`light` -1) or from the right (1)."""
    edge = rough(skyline, block * 0.08, seed, 2)
    random = np.random.default_rng(seed)
    left, right = edge[:, 0].min(), edge[:, 0].max()
    with sheet.inside(down_to(edge, floor)):
        sheet.flood(mix(dark, lit, 0.6))
        for tier in (1.03, 0.74, 0.48, 0.22):
            places = np.arange(left, right + block, block * (0.6 if tier > 1 else 1.25))
            for x in random.permutation(places + random.normal(0, block * 0.3, len(places))):
                tall = (floor - np.interp(x, *edge.T)) * (tier + (tier < 1) * random.normal(0, 0.1))
                shine = random.uniform(0.5, 1) * (0.45 + 0.53 * tier)
                size = block * random.uniform(0.45, 1.15)
                with sheet.at(x, floor - tall, size, random.normal(-7, 4) * light, light > 0):
                    _pillar(sheet, max(tall / size, 0.6) + 0.4, dark, mix(dark, lit, shine),
                            mix(lit, rim, shine), random)


def _pillar(sheet, depth, dark, lit, rim, random):
    """One stone, about 1 wide: a face in shadow, a face in the light, and a ledge on top."""
    ledge = points("-0.6,0.3 -0.3,0 0.35,-0.1 0.6,0.12 0.05,0.14") + random.normal(0, 0.06, (5, 2))
    seed = random.integers(999)
    sheet.fill(dark, rough([(-0.7, depth), *ledge[:4], (0.95, depth)], 0.06, seed, 2))
    face = rough([(-0.85, depth), ledge[0], ledge[4], (0.2, depth * 0.4), (-0.1, depth)], 0.09, seed)
    with sheet.inside(face):
        sheet.flood(fade((0, 0.2), (0, min(depth, 2.8)), lit, mix(lit, dark, 0.85)))
        for x, y in random.uniform((-0.6, 0.2), (0, depth * 0.7), (3, 2)):
            sheet.fill(dark, cut(rough([(x, y), (x - 0.05, y + 0.9)], 0.05, seed), 0.04))
            sheet.fill(dark, cut([(x - 0.3, y + 0.35), (x + 0.6, y)], 0.035))
    sheet.fill(fade((-0.5, 0), (0.7, 0), rim, lit), ledge)


def fells(sheet, skyline, floor, paint, snow=None, seed=0):
    """Far hills; with `snow`, the left flank of each summit is streaked with it."""
    peaks = points(skyline)
    outline = down_to(rough(peaks, 1.3, seed), floor)
    sheet.fill(paint, outline)
    if snow is None:
        return
    with sheet.inside(outline):
        for index, (before, peak, after) in enumerate(zip(peaks, peaks[1:], peaks[2:])):
            if peak[1] < min(before[1], after[1]):
                drop = (floor - peak[1]) * 0.75
                flank = [peak - (0, 4), peak + (-0.1 * drop, 0.3 * drop),
                         peak + (0.2 * drop, 0.55 * drop), peak + (-0.2 * drop, drop),
                         before + (-drop * 0.5, drop * 0.5), before - (0, 4)]
                sheet.fill(fade(peak, peak + (0, drop), snow, thin(snow, 0)),
                           rough(flank, drop * 0.07, seed + index))


def spruce(sheet, tone, x, y, height, seed=0):
    random = np.random.default_rng(seed)
    with sheet.at(x, y, height):
        sheet.fill(tone, brush([(0, 0), (0, -1)], 0.035, 0.004))
        for level in np.linspace(0.04, 0.84, int(np.clip(height / 3, 7, 22))):
            for side in (-1, 1):
                reach, top = side * (0.02 + level * 0.21) * random.uniform(0.7, 1.2), level - 1
                bough = [(0, top - 0.03), (reach * 0.5, top + 0.04), (reach, top + 0.06),
                         (reach * 0.6, top + 0.09), (0, top + 0.07)]
                sheet.fill(tone, rough(bough, 0.012, random.integers(999), 2))


def grass(sheet, tone, roots, height, wind=0.4, seed=0, time=0.0):
    """A tuft at each of the points `roots`."""
    random = np.random.default_rng(seed)
    blades = []
    for x, y in np.repeat(points(roots), 6, axis=0):
        tall = height * random.uniform(0.35, 1)
        lean = tall * (wind + random.normal(0, 0.3) + 0.12 * np.sin(time * 2 + x / 9))
        blades.append(brush(arc([(x, y), (x + lean * 0.3, y - tall * 0.6), (x + lean, y - tall)]),
                            0.2 + height * 0.035, 0))
    sheet.fill(tone, *blades)
