"""Frames, shots, and the cutting that joins them into a film."""

from typing import Callable, NamedTuple

import numpy as np
from PIL import Image
from printshop import Sheet, press

from .motion import ramp

WIDTH, HEIGHT, SCALE = 320, 180, 4
PIXELS = (WIDTH * SCALE, HEIGHT * SCALE)
RATE = 24
FADE = 0.5  # seconds from black at a film's start, and to black at its end

# The press's stipple changes with every tone that passes under it, and the codec turns that to
# mud. So there is little of it, and the paper's tooth is added afterwards, the same in each frame.
STIPPLE = 0.04
TOOTH = 3.0 * press.noise(PIXELS[::-1], 0.55, 3)[..., None]


class Shot(NamedTuple):
    draw: Callable  # takes the seconds since the shot began
    end: float  # seconds into the film
    dissolve: float = 0.0  # seconds for which the shot before it lingers
    finer: int = 0  # steps of quality above the film's own, for slow changes of light


def blank(inks):
    return Sheet(WIDTH, HEIGHT, inks, SCALE)


def printed(sheet):
    return sheet.pull(STIPPLE)


def length(shots):
    return shots[-1].end


def frame_count(shots):
    return round(length(shots) * RATE)


def _start(shots, index):
    return shots[index - 1].end if index else 0


def locate(shots, time):
    """The index of the shot that is running at `time`, and for how long it has been."""
    index = sum(shot.end <= time for shot in shots)
    return index, time - _start(shots, index)


def frame(shots, time):
    """The film's picture at `time`."""
    index, elapsed = locate(shots, time)
    shot = shots[index]
    picture = shot.draw(elapsed)
    if elapsed < shot.dissolve:
        before = shots[index - 1].draw(time - _start(shots, index - 1))
        picture = Image.blend(before, picture, ramp(elapsed, 0, shot.dissolve))
    from_ends = min(time, length(shots) - 1 / RATE - time)
    exposed = (np.asarray(picture) + TOOTH) * ramp(from_ends, 0, FADE)
    return Image.fromarray(np.clip(exposed, 0, 255).astype(np.uint8))
