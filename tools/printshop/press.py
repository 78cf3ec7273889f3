"""The press turns plates into a picture: it shifts each plate a little out of register, breaks
its half tones into grain, and lets the paper's tooth show through the ink.
"""

from functools import lru_cache

import numpy as np
from scipy import ndimage, special

# How far each plate misses its mark, in units.
REGISTER = [(0.3, 0.2), (-0.2, 0.0), (0.0, -0.2), (0.0, 0.0), (0.0, 0.0), (0.0, 0.0)]
GRAIN_SIZE = 0.125
GRAIN_HARDNESS = 4.0


def rgb(colour):
    return np.array(list(bytes.fromhex(colour.lstrip("#"))), np.float32)


def noise(shape, size, seed):
    """Blurred noise with a deviation of 1; `size` is the blur in pixels."""
    field = np.random.default_rng(seed).standard_normal(shape, np.float32)
    field = ndimage.gaussian_filter(field, size)
    return field / field.std()


@lru_cache(maxsize=4)
def _stock(shape, scale, seed):
    """The screen's thresholds, and how much paper shows through the ink."""
    specks = noise(shape, GRAIN_SIZE * scale, seed)
    thresholds = (special.ndtr(specks) * 255).astype(np.uint16)
    starved = noise(shape, 5 * scale, seed + 1)
    pinholes = np.clip(noise(shape, 0.2 * scale, seed + 2) + starved * 0.25 - 3.1, 0, 0.4)
    weave = noise(shape, (0.2 * scale, 2.5 * scale), seed + 3)
    return thresholds, (0.012 + pinholes * 0.6 + weave * 0.005 + starved * 0.004)[..., None]


@lru_cache(maxsize=4)
def _screen(grain):
    """Ink coverage by tone * 256 + threshold."""
    tone, threshold = np.mgrid[0:256, 0:256].astype(np.float32) / 255
    speck = np.clip(tone * (1 + GRAIN_HARDNESS) - threshold * GRAIN_HARDNESS, 0, 1)
    return (tone + (speck - tone) * grain).ravel()


def _shifted(plate, offset, scale):
    rows, columns = (np.clip(np.arange(size) - round(shift * scale), 0, size - 1)
                     for size, shift in zip(plate.shape, offset[::-1]))
    return plate[rows][:, columns]


def pull(plates, colours, scale, seed, grain):
    """Prints 8-bit `plates` in `colours` (the paper's first) and returns 8-bit RGB."""
    thresholds, bare = _stock(plates[0].shape, scale, seed)
    cover = np.stack([_screen(grain)[_shifted(plate, offset, scale) * np.uint16(256) + thresholds]
                      for plate, offset in zip(plates, REGISTER)])
    for index in range(len(cover) - 1, 0, -1):
        np.maximum(cover[index - 1], cover[index], out=cover[index - 1])
    inks = np.array([rgb(colour) for colour in colours])
    laid = np.zeros((*thresholds.shape, 3), np.float32)
    for share, step in zip(cover, np.diff(inks, axis=0)):
        laid += share[..., None] * step
    return np.clip(inks[0] + laid * (1 - bare), 0, 255).astype(np.uint8)
