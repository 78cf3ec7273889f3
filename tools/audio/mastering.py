"""Brings a clip to a chosen loudness without clipping.

Every window wraps round the clip's ends, so that a loop is still a loop afterwards.
"""

import numpy as np
from scipy import ndimage

from . import dsp, meter

CEILING = -1.5  # dB; the codec overshoots by up to a decibel


def _smooth(curve, seconds):
    """A bell-shaped moving average, so many seconds wide in all."""
    for _ in range(2):
        curve = ndimage.uniform_filter1d(curve, dsp.samples(seconds / 2) | 1, mode="wrap")
    return curve


def compress(clip, ratio=1.5, seconds=0.8, threshold=0):
    """Turns down what is over `threshold` dB against the clip's average, as a fader would."""
    power = _smooth(np.mean(clip ** 2, axis=1), seconds)
    excess = np.sqrt(np.maximum(power / power.mean() / dsp.gain(threshold) ** 2, 1))
    return clip * _smooth(excess ** (1 / ratio - 1), seconds)[:, None]


def limit(clip, seconds):
    """Dips the gain, over so many seconds, around every peak above the ceiling."""
    allowed = 1 / np.maximum(np.abs(clip).max(axis=1) / dsp.gain(CEILING), 1)
    held = ndimage.minimum_filter1d(allowed, dsp.samples(seconds) + 3, mode="wrap")
    return clip * _smooth(held, seconds)[:, None]


def master(clip, lufs, loudness=meter.integrated, dip=0.04):
    """The clip at `lufs` by the given meter. `dip` is the limiter's: shorter suits clatter."""
    drive = lufs - loudness(clip)
    for _ in range(3):  # limiting costs loudness, which the next round makes up
        mastered = limit(clip * dsp.gain(drive), dip)
        drive += lufs - loudness(mastered)
    return mastered
