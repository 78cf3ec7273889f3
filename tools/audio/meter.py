"""Loudness after ITU-R BS.1770, true peak, and the size of a click at a loop's seam."""

import numpy as np
from scipy import signal

from . import dsp

# The standard's K weighting at 44.1 kHz: a treble shelf and a high pass, as second-order sections.
K_WEIGHTING = ((1.53084123, -2.65098000, 1.16907908, 1.0, -1.66365511, 0.71259543),
               (1.0, -2.0, 1.0, 1.0, -1.98916967, 0.98919904))


def _powers(clip, window):
    """Weighted mean power in windows of so many seconds, one ending every 25 ms."""
    size = dsp.samples(window)
    weighted = signal.sosfilt(np.array(K_WEIGHTING), np.pad(clip, ((size, 0), (0, 0))), axis=0)
    energy = np.cumsum(np.sum(weighted ** 2, axis=1))
    return (energy[size:] - energy[:-size])[::dsp.samples(0.025)] / size


def _lufs(power):
    return dsp.decibels(np.sqrt(power)) - 0.691


def contour(clip, window=3.0):
    """Short-term loudness in LUFS along the clip."""
    return _lufs(_powers(clip, window))


def momentary(clip):
    """LUFS of the loudest 0.4 s: how loud an effect seems."""
    return contour(clip, 0.4).max()


def integrated(clip):
    """Gated LUFS of the whole: how loud a piece seems."""
    powers = _powers(clip, 0.4)
    powers = powers[_lufs(powers) > -70]
    return _lufs(powers[powers > powers.mean() / 10].mean())


def true_peak(clip):
    """The highest level in dB, between the samples too."""
    return dsp.decibels(np.abs(signal.resample_poly(clip, 4, 1, axis=0)).max())


def seam(clip):
    """dB of the jump from the last sample to the first, against the largest step nearby.

    At or below 0 the seam is as smooth as the sound around it.
    """
    reach = dsp.samples(0.05)
    steps = np.abs(np.diff(np.concatenate([clip[-reach:], clip[:reach]]), axis=0)).max(axis=1)
    return dsp.decibels(steps[reach - 1] / np.delete(steps, reach - 1).max())
