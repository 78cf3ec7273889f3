"""The logo: the lamp on its A is lit, and the first sweep of the beam finds the name."""

from functools import partial
from pathlib import Path

import numpy as np
from audio.foley import BELL, Take
from audio.pitch import hertz
from audio.room import TOWER
from PIL import Image
from printshop import fade, inks, light, mix, sky, thin
from studio import beacon, noises, reel
from studio.motion import pulse, ramp
from studio.water import Water

INKS = ["#f8efd8", "#e9b955", "#4f8f88", "#1c4552", "#0a1622"]
PAPER, GOLD, TEAL, DEEP, NIGHT = map(inks.solid, range(len(INKS)))
PRINTS = Path(__file__).resolve().parents[2] / "art/prints"
CORNER = np.array([65, 48])  # of the logo, in the frame


def shots(name, lamp):
    """`lamp` is where the lantern is in the picture `name`, in units."""
    return [reel.Shot(partial(_draw, name, CORNER + lamp), 4)]


def _draw(name, lamp, time):
    lit, angle = ramp(time, 0.25, 0.7), 60 + 120 * ramp(time, -0.2, 2.1)
    sheet = reel.blank(INKS)
    sheet.flood(fade((0, 0), (0, 140), NIGHT, mix(NIGHT, DEEP, 0.4), DEEP))
    sky.stars(sheet, thin(PAPER, 0.7), (0, 0, 320, 130), 160, 2)
    light.ringed_halo(sheet, TEAL, *lamp, 30 + 34 * ramp(time, 0.2, 1.6), 0.12 * lit)
    Water(140, DEEP, NIGHT, TEAL, time, 0.7, shine=[(thin(GOLD, lit), lamp[0], 50)], ranks=8
          ).draw(sheet)
    light.beam(sheet, GOLD, lamp, angle, 260, 7, lit * (0.9 - 0.7 * ramp(time, 1.8, 2.6)))
    light.halo(sheet, GOLD, *lamp, 20, 0.7 * lit)
    beacon.flash(sheet, lamp, 26, pulse(time, 0.2, 0.6, 1.3))
    picture = reel.printed(sheet)
    logo = Image.open(PRINTS / f"{name}.png").convert("RGBA")
    found = _swept(logo.size, lamp - CORNER, angle, ramp(time, 1.6, 2.3)) * lit
    mask = Image.fromarray((np.array(logo)[..., 3] * found).astype(np.uint8))
    picture.paste(logo, tuple(CORNER * reel.SCALE), mask)
    return picture


def _swept(size, lamp, angle, rest):
    """How much of each pixel shows: the lantern, what the beam has passed, and `rest` of all."""
    y, x = np.mgrid[:size[1], :size[0]] / reel.SCALE - lamp[::-1, None, None]
    passed = (angle + 7 - (np.degrees(np.arctan2(y, x)) + 90) % 360 + 90) / 9
    return np.clip(np.maximum(passed, (16 - np.hypot(x, y)) / 5), rest, 1)


SHOTS = shots("logo", (160, 13))


def sound():
    take = Take("logo")
    take.strike(0.5, BELL, hertz("D4"))
    return noises.mixed((take.shot(4, TOWER), 0, 0), (noises.sea(4), 0, -8))
