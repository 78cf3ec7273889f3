"""Light in the air: beams and haloes."""

import numpy as np

from .inks import glow, thin
from .shapes import oval, toward


def beam(sheet, tone, source, angle, length, spread=7.0, strength=0.8):
    """Nested wedges, `spread` degrees to either side of `angle`, that die away with distance."""
    for share in (1.0, 0.62, 0.28):
        edges = [toward(source, angle + side * spread * share, length * 1.1) for side in (-1, 1)]
        sheet.fill(glow(source, length, thin(tone, strength * 0.7),
                        (0.35, thin(tone, strength * 0.3)), thin(tone, 0)), [source, *edges])


def halo(sheet, tone, x, y, radius, strength=0.8):
    sheet.fill(glow((x, y), radius, thin(tone, strength), (0.35, thin(tone, strength * 0.35)),
                    thin(tone, 0)), oval(x, y, radius))


def dotted_halo(sheet, tone, x, y, radius, pitch=2.0):
    """A halo in halftone."""
    sheet.halftone(tone, (x - radius, y - radius, radius * 2, radius * 2),
                   lambda u, v: np.maximum(0, 1 - np.hypot(u - x, v - y) / radius) ** 1.8, pitch)


def ringed_halo(sheet, tone, x, y, radius, strength=0.2, rings=4):
    """A halo in flat steps, as a poster would have it."""
    for ring in range(1, rings + 1):
        sheet.fill(thin(tone, strength), oval(x, y, radius * (ring / rings) ** 1.4))
