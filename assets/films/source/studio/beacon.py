"""The lighthouse at work. A `bearing` is in degrees: at 0 the beam points at the viewer, at 90
to the right, at 180 away. `power` runs from 0, dark, to 1.
"""

import numpy as np
from printshop import glow, light, mix, station, thin
from printshop.shapes import box, cut, oval

TURN = 36  # degrees a second: Father looks round once in ten seconds


def lamp_of(x, y, height):
    """Where the lamp is in a tower that stands on (x, y)."""
    return np.array([x, y - height * station.LAMP_LEVEL])


def facing(bearing):
    """1 while the beam is in the viewer's eyes, and soon 0 to either side."""
    return max(0.0, np.cos(np.radians(bearing))) ** 10


def lighthouse(sheet, x, y, height, paint, bearing, power=1.0, reach=330):
    """The tower, with its beam behind or before it. `paint.lamp` is the unlit glass."""
    paper, gold = sheet.inks[:2]
    lamp, nearness = lamp_of(x, y, height), np.cos(np.radians(bearing))
    before = np.clip(0.5 + nearness * 2, 0, 1)
    light.halo(sheet, gold, *lamp, height * 0.36, 0.85 * power)
    beam(sheet, lamp, bearing, reach, power * (1 - before))
    station.tower(sheet, x, y, height, paint)
    _glass(sheet, x, y, height, paint, power)
    beam(sheet, lamp, bearing, reach, power * before)
    light.halo(sheet, gold, *lamp, height * 0.13, power)
    light.halo(sheet, paper, *lamp, height * 0.09, power)
    flash(sheet, lamp, height * 0.5, power * facing(bearing))


def _glass(sheet, x, y, height, paint, power):
    """Lights the lantern alone, and leaves the stair's windows as they are."""
    paper, gold = sheet.inks[:2]
    lit = paint._replace(lamp=mix(paint.lamp, gold, min(1, power * 1.5)),
                         wall=mix(mix(paint.lamp, paint.wall, 0.3), paper, power))
    with sheet.at(x, y, height / 100), sheet.inside(box(-7, -89, 14, 10.5)):
        station.tower(sheet, 0, 0, 100, lit)


def beam(sheet, lamp, bearing, reach, strength):
    """Nested cones in perspective: thin going away, and opening into discs as they come round."""
    if strength <= 0:
        return
    paper, gold = sheet.inks[:2]
    turn = np.radians(bearing)
    nearer = 1 / (1 - 0.45 * np.cos(turn))
    across = reach * np.sin(turn) * nearer
    for share, tone in ((1.0, gold), (0.62, gold), (0.28, mix(gold, paper, 0.6))):
        radius = reach * 0.115 * share * nearer ** 1.3
        paint = glow(lamp, abs(across) + radius * 1.15, thin(tone, strength * 0.62),
                     (0.35, thin(tone, strength * 0.25)), thin(tone, 0))
        sheet.fill(paint, lamp + _cone(across, radius))


def _cone(across, radius):
    """The outline of a cone from the origin to a disc about (across, 0)."""
    if abs(across) <= radius:
        return oval(across, 0, radius)
    tangent = 90 + np.degrees(np.arcsin(radius / abs(across)))
    end = oval(abs(across), 0, radius, None, -tangent, tangent)
    return np.vstack([(0, 0), end]) * (np.sign(across), 1)


def flash(sheet, lamp, size, strength):
    """The star that a light makes in the eye."""
    if strength < 0.01:
        return
    paper = sheet.inks[0]
    light.halo(sheet, paper, *lamp, size * 0.6, strength)
    with sheet.at(*lamp, size * strength):
        for ray in ((1.5, 0), (0, 0.8), (0.3, 0.3), (0.3, -0.3)):
            sheet.fill(thin(paper, 0.9), cut([np.negative(ray), ray], 0.035))
