"""Reverberation, by convolution with the synthesised echo of a room."""

from dataclasses import dataclass

import numpy as np
from scipy import signal

from . import dsp

# Low edge and high edge in Hz, and the band's share of the decay time: air and walls swallow
# the treble first. Nothing echoes below the first band, which keeps the bass clear.
BANDS = ((90, 400, 1.0), (400, 1600, 0.95), (1600, 4000, 0.7), (4000, 8000, 0.4))


@dataclass(frozen=True)
class Room:
    decay: float  # seconds to fall by 60 dB
    delay: float  # seconds before the first reflection
    level: float  # dB of the echo against the direct sound

    def around(self, clip):
        """The clip as heard in this room, longer by the echo's tail."""
        echo = signal.oaconvolve(clip, self._response(), axes=0)
        return dsp.overlay(clip, echo * dsp.gain(self.level), self.delay)

    def _response(self):
        time = dsp.times(self.decay)[:, None]
        noise = np.random.default_rng(1).standard_normal((len(time), 2))
        response = sum(dsp.bandpass(noise, low, high) * dsp.gain(-60 * time / (self.decay * share))
                       for low, high, share in BANDS)
        response *= 1 - np.exp(-time / self.delay)
        # Unit gain in the middle of the spectrum, so that `level` means what it says.
        spectrum = np.abs(np.fft.rfft(response, axis=0))
        hertz = np.fft.rfftfreq(len(response), 1 / dsp.RATE)
        return response / np.sqrt(np.mean(spectrum[(hertz > 200) & (hertz < 2000)] ** 2))


CABIN = Room(decay=0.32, delay=0.005, level=-13)  # the signal room, where the desk stands
TOWER = Room(decay=2.0, delay=0.018, level=-7)  # the stairwell, for bells and blows
HALL = Room(decay=2.7, delay=0.024, level=-5)  # for the music
