"""A sea in ranks, which can be drawn a stretch at a time so that boats and rocks sit in it."""

from dataclasses import dataclass

import numpy as np
from printshop import fade, mix, sea, thin
from printshop.shapes import box

from .reel import HEIGHT, WIDTH


@dataclass
class Water:
    horizon: float
    far: np.ndarray  # the tones of the water at the horizon and at the foot of the frame
    deep: np.ndarray
    foam: np.ndarray
    time: float
    size: float = 1.0
    drift: float = 0.0  # how far the camera has carried the nearest rank to the right
    shine: tuple = ()  # the lights that catch on the crests, each (tone, x, spread)
    ranks: int = 13

    def draw(self, sheet, top=0, bottom=2 * HEIGHT):
        """The ranks that lie between two levels."""
        if top <= self.horizon:
            sheet.fill(self.far, box(-WIDTH, self.horizon, 3 * WIDTH, HEIGHT))
        for rank in range(self.ranks):
            near = ((rank + 1) / self.ranks) ** 1.9
            level = self.horizon + near * (HEIGHT - self.horizon)
            if top <= level < bottom:
                self._rank(sheet, rank, near, level)

    def _rank(self, sheet, rank, near, level):
        height, shift = self.size * (0.25 + 2.8 * near), self.drift * near
        line = sea.crest(-shift, WIDTH - shift, level, self.size ** 0.6 * (16 + 66 * near), height,
                         rank, self.time * 0.75) + (shift, 0)
        trough = mix(self.far, self.deep, 0.3 + 0.7 * near ** 0.6)
        sea.wave(sheet, line, height, trough, mix(self.far, self.deep, near * 0.75),
                 mix(self.foam, self.deep, near * 0.6), rank)
        for tone, x, spread in self.shine:
            _gild(sheet, line, level, thin(tone, 1 - near ** 2), x, spread * (0.4 + near), near)


def _gild(sheet, line, level, tone, x, spread, near):
    """Lays light along a crest, thickest on its peaks."""
    proud = np.clip((level - line[:, 1]) / np.ptp(line[:, 1]) + 0.35, 0, 1)
    under = line + np.outer(proud, (0, 0.8 + near * 3))
    paint = fade((x - spread, 0), (x + spread, 0), thin(tone, 0), thin(tone, 0.3), tone,
                 thin(tone, 0.3), thin(tone, 0))
    sheet.fill(paint, np.vstack([line, under[::-1]]))
