"""Small signal helpers. A clip is a float array of shape (samples, 2) at RATE, full scale 1."""

import numpy as np
from scipy import signal

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    """The time of every sample in so many seconds."""
    return np.arange(samples(seconds)) / RATE


def gain(db):
    return 10 ** (db / 20)


def decibels(ratio):
    return 20 * np.log10(np.maximum(ratio, 1e-9))


def silence(seconds):
    return np.zeros((samples(seconds), 2))


def lowpass(wave, hertz, order=2):
    return _filtered(wave, "lowpass", hertz, order)


def highpass(wave, hertz, order=2):
    return _filtered(wave, "highpass", hertz, order)


def bandpass(wave, low, high, order=2):
    return _filtered(wave, "bandpass", (low, high), order)


def _filtered(wave, kind, hertz, order):
    return signal.sosfilt(signal.butter(order, hertz, kind, fs=RATE, output="sos"), wave, axis=0)


def pan_gains(pan):
    """Left and right gains of equal power, for a pan from -1 (left) to 1 (right)."""
    angle = (pan + 1) * np.pi / 4
    return np.sqrt(2) * np.array([np.cos(angle), np.sin(angle)])


def overlay(base, clip, at=0.0):
    """The sum of both clips, the second starting `at` seconds in; as long as it needs to be."""
    start = samples(at)
    total = np.pad(base, ((0, max(0, start + len(clip) - len(base))), (0, 0)))
    total[start:start + len(clip)] += clip
    return total


def fade(clip, rise=0.0, fall=0.0):
    """The clip with raised-cosine ends of so many seconds."""
    faded = clip.copy()
    for ends, seconds in ((faded, rise), (faded[::-1], fall)):
        ramp = np.sin(np.linspace(0, np.pi / 2, samples(seconds))) ** 2
        ends[:len(ramp)] *= ramp[:, None]
    return faded


def cut(clip, seconds, fall):
    """Exactly so many seconds of the clip, faded out over the last `fall` of them."""
    return fade(overlay(silence(seconds), clip[:samples(seconds)]), fall=fall)


def wrap(clip, seconds):
    """A loop of so many seconds: whatever rings on past its end sounds over its start."""
    period = samples(seconds)
    return np.pad(clip, ((0, -len(clip) % period), (0, 0))).reshape(-1, period, 2).sum(axis=0)
