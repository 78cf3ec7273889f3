"""Tones and blends: what a shape can be filled with.

A tone is not a colour. It says how much of each printing plate is open, and ends with an opacity.
The plates are stacked from light to dark, and an ink opens its own plate and all below it, so a
mixture of two tones prints as specks of one ink upon the other.
"""

from dataclasses import dataclass

import cairo
import numpy as np

PLATES = 6


def solid(index):
    """The tone of a sheet's ink number `index`, where 0 is the bare paper."""
    return np.array([plate < index for plate in range(PLATES)] + [1], float)


def mix(first, second, share=0.5):
    return first + (second - first) * share


def thin(tone, opacity):
    return np.append(tone[:PLATES], tone[PLATES] * opacity)


@dataclass
class Blend:
    """Tones that run into each other, as when two inks meet under one squeegee."""

    kind: type
    geometry: tuple
    stops: tuple


def fade(start, end, *stops):
    """A straight blend. A stop is a tone (evenly spaced) or a pair (position, tone)."""
    return Blend(cairo.LinearGradient, (*start, *end), stops)


def glow(centre, radius, *stops):
    """A round blend, from the centre outwards."""
    return Blend(cairo.RadialGradient, (*centre, 0, *centre, radius), stops)


def pattern(paint, first_plate):
    """A tone or blend as a cairo source for the three plates from `first_plate` on."""
    plates = slice(first_plate, first_plate + 3)
    if not isinstance(paint, Blend):
        return cairo.SolidPattern(*paint[plates], paint[PLATES])
    gradient = paint.kind(*paint.geometry)
    for index, stop in enumerate(paint.stops):
        position, tone = stop if isinstance(stop, tuple) else (index / (len(paint.stops) - 1), stop)
        gradient.add_color_stop_rgba(position, *tone[plates], tone[PLATES])
    return gradient
