"""A bench for building effects out of physical events: blows, friction, thumps and tones.

A struck thing is a set of decaying modes, excited through a contact that lasts as long as the
striker is soft. All levels are in dB against the other events of the same take.
"""

from typing import NamedTuple

import numpy as np

from . import dsp
from .room import CABIN


class Material(NamedTuple):
    modes: tuple  # frequencies, as multiples of the pitch
    ring: float  # seconds for the first mode to fall by 60 dB
    damping: float  # how much sooner higher modes die: 0 not at all, 1 in step with frequency
    tilt: float  # how much weaker higher modes start, on the same scale
    grit: float  # noise of the contact, against the modes
    scatter: float  # how far the modes stray from one blow to the next


WOOD = Material((1, 1.58, 2.31, 2.97, 4.12, 5.43, 7.1), 0.10, 0.7, 0.5, 0.5, 0.015)
BAKELITE = Material((1, 1.47, 2.09, 2.83, 3.66, 4.9), 0.045, 0.5, 0.6, 0.6, 0.02)
CARD = Material((1, 1.36, 1.93, 2.6, 3.4), 0.022, 0.4, 0.5, 1.6, 0.08)
BRASS = Material((1, 1.72, 2.76, 3.49, 5.4), 0.16, 0.8, 1.0, 0.3, 0.006)
STEEL = Material((1, 1.29, 1.87, 2.44, 3.1), 0.06, 0.5, 0.8, 0.7, 0.015)
ENAMEL = Material((1, 1.6, 2.14, 2.65, 3.5, 4.3, 5.6, 7.2, 9.4, 12.3), 0.3, 0.6, 0.5, 0.3, 0.01)
BAR = Material((1, 3.98, 9.3), 0.5, 1.0, 1.1, 0.04, 0)
CHIME = Material((1, 1.002, 2.76, 5.4), 2.2, 1.1, 1.3, 0.02, 0)
BELL = Material((0.5, 1, 1.003, 1.19, 1.5, 2, 2.006, 2.52, 3.01, 4.07, 5.33, 6.7),
                4, 0.6, 0.3, 0.03, 0)
WIRE = Material((1, 1.002, 2.001, 3.004, 4.009, 5.02, 6.03, 7.05, 8.08), 3.4, 0.6, 0.8, 0.02, 0)

# Seconds of contact.
HARD, FIRM, SOFT, FELT = 0.00014, 0.00028, 0.0007, 0.002


class Take:
    """One effect being recorded. The same name always gives the same accidents."""

    def __init__(self, name):
        self.chance = np.random.default_rng(list(name.encode()))
        self._tape = dsp.silence(0)

    def vary(self, value, spread):
        """The value, give or take up to `spread`."""
        return value + self.chance.uniform(-spread, spread)

    def strike(self, at, material, pitch, db=0, contact=FIRM, pan=0):
        time = dsp.times(material.ring * 1.5)
        wave = sum(self._mode(time, material, pitch, ratio)
                   for ratio in material.modes if pitch * ratio < 14000)
        wave += material.grit * self._noise(time, pitch, min(pitch * 8, 12000)) * np.exp(
            -time / 0.003)
        pulse = np.hanning(dsp.samples(contact) + 2)
        self._record(at, np.convolve(wave, pulse), db, pan)

    def rub(self, at, seconds, band, swell=(0, 1, 0), db=0, grain=0, pan=0):
        """Friction or air. `swell` is its envelope; `grain` the rate in Hz of its roughness."""
        time = dsp.times(seconds)
        wave = self._noise(time, *band) * _along(time, swell) ** 2
        if grain:
            wave *= np.abs(self._noise(time, grain / 2, grain * 2))
        self._record(at, wave, db, pan)

    def thump(self, at, pitch, ring, db=0):
        """The weight behind a blow. Its overtones carry it on a speaker that has no bass."""
        time = dsp.times(ring * 1.3)
        phase = _phase(pitch * (1 + 0.5 * np.exp(-time / 0.015)))
        body = np.sin(phase) * dsp.gain(-60 * time / ring) * (1 - np.exp(-time / 0.003))
        self._record(at, dsp.highpass(np.tanh(2.5 * body + 0.3) - np.tanh(0.3), 40), db, 0)

    def tone(self, at, seconds, glide, swell=(0, 1, 0), db=0, partials=(1,), pan=0):
        """A motor, a buzzer or a bubble, its frequency passing through those of `glide`."""
        time = dsp.times(seconds)
        phase = _phase(_along(time, glide))
        wave = sum(weight * np.sin(number * phase) for number, weight in enumerate(partials, 1))
        self._record(at, wave * _along(time, swell) ** 2, db, pan)

    def shot(self, seconds, room=CABIN):
        """The take as an effect that plays once."""
        return dsp.cut(room.around(self._tape), seconds, fall=seconds / 4)

    def loop(self, seconds, room=CABIN):
        """The take as a seamless loop."""
        return dsp.wrap(room.around(self._tape), seconds)

    def _mode(self, time, material, pitch, ratio):
        hertz = pitch * ratio * self.vary(1, material.scatter)
        ring = material.ring / max(ratio, 1) ** material.damping
        weight = self.vary(1, 0.25) * min(ratio, ratio ** -material.tilt)
        return weight * np.sin(2 * np.pi * hertz * time) * dsp.gain(-60 * time / ring)

    def _noise(self, time, low, high):
        noise = dsp.bandpass(self.chance.standard_normal(len(time)), low, high)
        return noise / noise.std()

    def _record(self, at, wave, db, pan):
        wave = wave * dsp.gain(db) / np.abs(wave).max()
        self._tape = dsp.overlay(self._tape, np.outer(wave, dsp.pan_gains(pan)), max(at, 0))


def _along(time, values):
    """A line through evenly spaced values."""
    return np.interp(time, np.linspace(0, time[-1], len(values)), values)


def _phase(hertz):
    return 2 * np.pi * np.cumsum(hertz) / dsp.RATE
