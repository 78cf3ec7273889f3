"""Skies and weather. An `area` is (x, y, width, height)."""

import numpy as np

from . import light
from .inks import fade, thin
from .shapes import along, arc, box, brush, curve, cut, oval, wander


def scatter(area, count, seed, drift=(0, 0)):
    """Rows of (x, y, chance), each moved by `drift` times its own pace and wrapped round."""
    spots = np.random.default_rng(seed).random((count, 3))
    spots[:, :2] = (spots[:, :2] * area[2:] + np.outer(0.5 + spots[:, 2], drift)) % area[2:]
    return spots + (*area[:2], 0)


def stars(sheet, tone, area, count, seed=0, time=0.0):
    """Stars that dwindle towards the foot of the area; the brightest have rays."""
    x, y, chance = scatter(area, count, seed).T
    size = (0.24 + chance ** 7 * 0.5) * (1.1 - 0.6 * (y - area[1]) / area[3])
    size *= 1 + 0.15 * np.sin(time * 2 + x * 7)
    sheet.dots(tone, zip(x, y, size))
    for spot in np.column_stack([x, y])[size > 0.68]:
        sheet.fill(tone, *(cut([spot - ray, spot + ray], 0.4) for ray in np.eye(2) * 2.2))


def streak(sheet, paint, x, y, length, height, seed=0):
    """A long, flat cloud made of overlapping slivers, centred on (x, y)."""
    random = np.random.default_rng(seed)
    slivers = []
    for level in np.linspace(-0.5, 0.5, 5):
        span = length * random.uniform(0.25, 0.5) * (1 - abs(level))
        run = np.linspace(-span, span, 40) + x + random.uniform(-0.22, 0.22) * length
        spine = np.column_stack([run, y + height * (level + 0.12 * wander(run / 14, seed + level))])
        slivers.append(cut(spine, height * random.uniform(0.25, 0.5)))
    sheet.fill(paint, *slivers)


def cumulus(sheet, lit, shade, x, y, width, height, seed=0):
    """A heaped cloud standing on (x, y): tiers of billows, each `lit` on top."""
    random = np.random.default_rng(seed)
    across = np.linspace(-1, 1, 60)
    with sheet.inside(box(x - width, y - height * 2, width * 2, height * 2)):
        for tier in (1.0, 0.72, 0.48, 0.26):
            heap = (1 - across ** 2) ** 2 * (0.8 + 0.3 * wander(across * 8, seed + tier * 9))
            radius = (0.02 + 0.13 * heap) * height * (0.3 + random.random(len(heap)) ** 2)
            middle = x + random.uniform(-0.2, 0.2) * width * (1.2 - tier)
            spine = np.column_stack([middle + across * width / 2 * (1.3 - tier * 0.5),
                                     y - heap * height * tier])
            top = spine[:, 1].min()
            sheet.fill(fade((x - 8, top - height * 0.1), (x, top + height * 0.45), lit, shade),
                       spine, *(oval(*spot, r * 1.25, r) for spot, r in zip(spine, radius)))


def milky_way(sheet, haze, star, spine, width, seed=0):
    """A band of haze and star dust along the line `spine`."""
    random = np.random.default_rng(seed)
    line = along(arc(spine), 70)
    for spot in line + random.normal(0, width * 0.25, line.shape):
        light.halo(sheet, haze, *spot, width * random.uniform(0.5, 1.2), 0.2)
    dust = np.repeat(line, 14, axis=0) + random.normal(0, width * 0.4, (len(line) * 14, 2))
    sheet.dots(thin(star, 0.8), np.column_stack([dust, random.uniform(0.1, 0.27, len(dust))]))


def aurora(sheet, tone, hem, height, seed=0, time=0.0, fringe=None):
    """A curtain of rays that rises from the line `hem`, and turns to `fringe` towards its top."""
    rays = along(curve(hem, closed=False), 420)
    fringe = tone if fringe is None else fringe
    for index, (x, y) in enumerate(rays):
        reach = height * (0.75 + 0.22 * wander(index * 0.45 + time, seed)
                          + 0.3 * wander(index / 13 - time * 0.4, seed + 1))
        strength = min(1, 1.6 * np.sin(np.pi * index / len(rays))) ** 2
        strength *= 0.62 + 0.2 * wander(index * 0.3 - time, seed + 2)
        sheet.fill(fade((x, y), (x, y - reach), thin(tone, strength),
                        (0.3, thin(tone, strength * 0.45)), (0.55, thin(fringe, strength * 0.5)),
                        thin(fringe, 0)), brush([(x, y), (x + reach * 0.12, y - reach)], 1.7, 1.4))


def fog(sheet, tone, x, y, length, height):
    """A soft bank, centred on (x, y)."""
    for step in np.linspace(1, 0.3, 9):
        sheet.fill(thin(tone, 0.13), oval(x, y, length / 2 * step ** 0.5, height / 2 * step))


def rain(sheet, tone, area, count, slant=0.35, seed=0, time=0.0):
    drops = scatter(area, count, seed, np.multiply((slant, 1), time * 190))
    sheet.fill(tone, *(cut([(x, y), (x + slant * (8 + 22 * near), y + 8 + 22 * near)],
                           0.18 + 0.25 * near) for x, y, near in drops))


def snow(sheet, tone, area, count, wind=6.0, size=1.0, seed=0, time=0.0):
    x, y, near = scatter(area, count, seed, (wind * time, 11 * time)).T
    sheet.dots(tone, zip(x + np.sin(time + near * 40) * 1.5, y, size * (0.22 + near ** 5 * 0.7)))


def smoke(sheet, tone, spine, width):
    """A plume that widens and thins out along the line `spine`."""
    line = arc(spine)
    for strand in range(3):
        sway = wander(np.linspace(0, 11, len(line)), strand) * np.linspace(0, width, len(line))
        sheet.fill(fade(line[0], line[-1], thin(tone, 0.6), thin(tone, 0)),
                   brush(line + np.outer(sway, (0.2, 0.45)), width * 0.12, width * 0.5, width))


def gull(sheet, tone, x, y, span, angle=0.0, time=0.0):
    """A gull seen from afar; it beats its wings about once a second."""
    lift, tip = np.cos(time * 6) * 1.4, np.cos(time * 6 - 0.9) * 2.6
    with sheet.at(x, y, span / 20, angle):
        for side in (-1, 1):
            wing = arc([(0, 0), (side * 2, -1 - lift / 2), (side * 4.5, -1.4 - lift),
                        (side * 10, 0.6 - tip)])
            sheet.fill(tone, brush(wing, 1.5, 1.5, 1.1, 0))
        sheet.fill(tone, curve("-1.6,1.6! -0.8,-0.2 1,-0.6 2.4,-0.3! 0.8,0.9"))
