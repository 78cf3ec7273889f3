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
        for tier, spacing in ((1.02, 0.6), (0.7, 1.7), (0.42, 1.9), (0.18, 1.6)):
            places = np.arange(left, right + block, block * spacing)
            for x in random.permutation(places + random.normal(0, block * 0.35, len(places))):
                tall = (floor - np.interp(x, *edge.T)) * (tier + (tier < 1) * random.normal(0, 0.1))
                shine = random.uniform(0.55, 1) * (0.5 + 0.48 * tier)
                size = block * random.uniform(0.55, 1.5)
                with sheet.at(x, floor - tall, size, random.normal(-9, 4) * light, light > 0):
                    _pillar(sheet, max(tall / size, 0.6) + 0.4, dark, mix(dark, lit, shine),
                            mix(lit, rim, shine ** 2), random)


def _pillar(sheet, depth, dark, lit, rim, random):
    """One stone, about 1 wide: a face in shadow, a face in the light, and a ledge on top."""
    ledge = points("-0.55,0.3 -0.3,0.05 0.25,-0.1 0.5,0.06 0.05,0.1")
    ledge += random.normal(0, (0.06, 0.035), ledge.shape)
    ledge[:, 1] *= random.uniform(0.4, 1.6)
    seed, step = random.integers(999), random.uniform(0.3, 0.6) * depth
    flank = rough([(-0.7 - depth * 0.1, depth), (-0.75, step + 0.2), (-0.6, step), ledge[0]],
                  0.04, seed, 2)
    edge = rough([ledge[4], (0.16, step * 0.8), (-0.05, step), (0.1, depth)], 0.05, seed, 2)
    sheet.fill(dark, [*flank, *ledge[1:4], (0.6, step), (0.9, depth)])
    with sheet.inside([*flank, *edge]):
        sheet.flood(fade((0, 0.2), (0, min(depth, 2.8)), lit, mix(lit, dark, 0.8)))
        for x, y in random.uniform((-0.6, 0.2), (0, depth * 0.8), (4, 2)):
            crack = rough([(x, y + 0.7), (x + 0.03, y + 0.2), (x + 0.6, y - 0.1)], 0.05, seed, 2)
            sheet.fill(dark, cut(crack, 0.03))
        sheet.fill(rim, brush(flank, 0, 0.02, 0.12))
    sheet.fill(fade((-0.5, 0), (0.6, 0), rim, lit), ledge)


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
                ridge = points("0,-0.2 0,0 0.04,0.2 0.3,0.42 0.22,0.6 0.6,1") * drop + peak
                sheet.fill(fade(peak, peak + (0, drop), snow, thin(snow, 0)),
                           [*rough(ridge, drop * 0.05, index), before + (-drop, drop),
                            before - (0, 3)])


def spruce(sheet, tone, x, y, height, seed=0):
    """A near tree, over 40 high, also gets the twigs that hang from its boughs."""
    random = np.random.default_rng(seed)
    with sheet.at(x, y, height):
        sheet.fill(tone, brush([(0, 0), (0, -1)], 0.035, 0.002), "0,-0.9 0.06,-0.14 -0.06,-0.14")
        for level in np.linspace(0.04, 0.84, int(np.clip(height / 3, 10, 17))):
            for side in (-1, 1):
                reach = side * (0.015 + level * 0.23) * random.uniform(0.7, 1.2)
                droop = 0.015 + level * 0.07
                bough = arc([(0, 0), (reach * 0.55, droop * 0.9), (reach, droop)]) + (0, level - 1)
                sheet.fill(tone, brush(bough, 0.05 if height <= 40 else 0.026, 0.026, 0))
                if height > 40:
                    tips = bough + np.outer(random.random(len(bough)), (reach * 0.1, droop * 0.7))
                    sheet.fill(tone, *(brush(twig, 0.012, 0) for twig in zip(bough[:-1], tips)))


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
