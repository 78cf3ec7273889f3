"""Water, still and rough. An `area` is (x, y, width, height), with the horizon at its top."""

import numpy as np

from .inks import fade, mix, thin
from .shapes import along, cut, down_to, oval, wander


def _dash(x, y, length, width):
    run = np.linspace(x - length / 2, x + length / 2, 11)
    return cut(np.column_stack([run, y + np.sin(run / (1 + length / 7) + y) * width * 0.4]), width)


def ripples(sheet, tone, area, count, size=1.0, seed=0, time=0.0):
    """Slivers on calm water, larger and sparser as they come nearer."""
    left, top, width, height = area
    dashes = []
    for across, depth, chance in np.random.default_rng(seed).random((count, 3)):
        near = depth ** 1.9
        beat = time * 1.1 + chance * 50
        dashes.append(_dash(left + across * width + np.sin(beat) * near * 3, top + near * height,
                            size * (5 + 30 * near) * (0.4 + chance),
                            size * (0.25 + near) * (0.8 + 0.3 * np.cos(beat))))
    sheet.fill(tone, *dashes)


def glitter(sheet, tone, x, top, bottom, spread, count=120, seed=0, time=0.0):
    """The path that a light lays on the water, from `top` down to `bottom`."""
    random = np.random.default_rng(seed)
    dashes = []
    for near in random.random(count) ** 1.5:
        off, beat = random.normal(0, 0.45), time * 2.2 + random.uniform(0, 7)
        length = spread * (0.3 + 0.6 * near) * np.exp(-off * off * 2) * (0.7 + 0.4 * np.sin(beat))
        dashes.append(_dash(x + off * spread * (0.35 + near), top + near * (bottom - top),
                            length, 0.35 + 0.7 * near))
    sheet.fill(tone, *dashes)


def crest(left, right, y, length, height, seed=0, time=0.0):
    """The line of one rank of peaked waves."""
    run = np.linspace(left - length / 2, right + length / 2,
                      int(min(360, 28 * (right - left) / length + 40)))
    phase = run / length * 2 * np.pi
    phase = phase + 1.5 * wander(phase * 0.4, seed) + seed * 2.4 - time * 1.2
    rise = np.cos(phase) * height * (0.8 + 0.45 * wander(phase * 0.3 + time * 0.2, seed + 5))
    return np.column_stack([run - np.sin(phase) * length * 0.115 + rise * 0.5, y - rise])


def wave(sheet, line, height, deep, face, foam, seed=0):
    """Fills the water under a crest line, and carves its grain and its foam."""
    level = line[:, 1].mean()
    sheet.fill(fade((0, level - height * 1.2), (0, level + height * 1.6), face, deep),
               down_to(line, level + height * 5 + 4))
    random = np.random.default_rng(seed)
    grain = []
    for start in random.integers(0, len(line) - 12, len(line) // 5):
        stretch, sink = line[start:start + random.integers(9, 26)], random.uniform(0.1, 1)
        flattened = stretch + np.outer(level - stretch[:, 1], (0, sink * 0.45))
        grain.append(cut(flattened + (0, sink * height * 1.7), 0.12 + height * 0.06))
    sheet.fill(thin(mix(face, foam, 0.25), 0.7), *grain)
    peaks = np.flatnonzero((line[1:-1, 1] < line[:-2, 1]) & (line[1:-1, 1] < line[2:, 1])) + 1
    for peak in peaks:
        proud = max(0, level - line[peak, 1])
        sheet.fill(foam, cut(line[max(0, peak - 9):peak + 7], 0.1 + proud * 0.2))


def swell(sheet, area, deep, face, foam, ranks=14, size=1.0, seed=0, time=0.0):
    """Ranks of waves from the horizon to the foot of the area."""
    left, top, width, depth = area
    for rank in range(ranks):
        near = ((rank + 1) / ranks) ** 1.9
        height = size * (0.35 + 4.5 * near)
        line = crest(left, left + width, top + near * depth, size * (13 + 62 * near), height,
                     seed + rank, time)
        wave(sheet, line, height, deep, face, foam, seed + rank)


def surf(sheet, tone, shore, height, seed=0, time=0.0):
    """Foam and spray where the sea meets the line `shore`."""
    random = np.random.default_rng(seed)
    spots = along(shore, 170)
    surge = np.clip(0.35 + wander(spots[:, 0] / (height * 1.3) + time * 0.9, seed), 0.08, 1)
    surge *= np.minimum(1, 4 * np.sin(np.linspace(0, np.pi, len(spots))))
    drops, lace = [], []
    for (x, y), force, fan in zip(spots, surge, -np.gradient(surge) * 7):
        reach = np.array([0.25 + np.clip(fan, -0.6, 0.6), -1]) * force ** 2 * height
        reach *= random.uniform(0.45, 1.1)
        # A jet is solid at its root, and breaks into ever finer drops as it curls over.
        for up in np.arange(0, 1.6, 0.08):
            stray = random.normal(0, (0.01 + 0.07 * up ** 3) * height * force, 2)
            drops.append((*((x, y) + reach * (up * up, up) + stray),
                          height * force * (0.012 + 0.085 * max(0, 1 - up))))
        lace.append(_dash(x, y + random.random() ** 2 * height * 0.5,
                          height * random.uniform(0.5, 2), height * 0.05))
    sheet.dots(tone, drops)
    sheet.fill(tone, *lace[::2])


def rings(sheet, tone, x, y, radius, time=0.0):
    """Rings that spread from where an oar dipped."""
    for ring in range(3):
        age = (ring / 3 + time * 0.4 + 0.25) % 1
        for start in (10, 200):
            sheet.fill(tone, cut(oval(x, y, radius * age, radius * age * 0.22, start, start + 150),
                                 radius * 0.06 * (1.1 - age)))
