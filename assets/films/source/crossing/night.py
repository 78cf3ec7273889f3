"""The night that the crossing's shots share: its inks, its sky, its sea and its two ships."""

import numpy as np
from printshop import boats, fade, figures, inks, land, light, mix, sea, sky, station, thin
from printshop.shapes import arc, box, brush, curve, cut, down_to, oval, toward
from studio import reel
from studio.water import Water

INKS = ["#f6efd8", "#f4be55", "#dc452f", "#6a9ab5", "#1e3d63", "#070d1b"]
PAPER, GOLD, RED, STEEL, NAVY, NIGHT = map(inks.solid, range(len(INKS)))
MIST = mix(NAVY, STEEL, 0.6)

LIT = station.Paint(mix(STEEL, PAPER, 0.45), NAVY, mix(RED, NAVY, 0.3), NIGHT, NAVY)
DARK = station.Paint(mix(NIGHT, NAVY, 0.4), NIGHT, mix(NIGHT, NAVY, 0.15), NIGHT,
                     mix(NIGHT, NAVY, 0.8))


def heavens(horizon, galaxy=None, seed=0):
    """A sheet with the sky on it; `galaxy` is the line of the Milky Way."""
    sheet = reel.blank(INKS)
    sheet.flood(fade((0, 0), (0, horizon), mix(NIGHT, NAVY, 0.3), (0.55, NAVY), MIST))
    if galaxy:
        sky.milky_way(sheet, STEEL, mix(STEEL, PAPER, 0.3), galaxy, 28, seed)
    sky.stars(sheet, PAPER, (0, 0, reel.WIDTH, horizon - 10), 300, seed)
    return sheet


def shore(sheet, skyline, horizon, seed=0):
    land.fells(sheet, skyline, horizon + 1, mix(NAVY, NIGHT, 0.3), thin(MIST, 0.4), seed)


def water(horizon, time, **options):
    return Water(horizon, mix(NAVY, STEEL, 0.25), NIGHT, STEEL, time, **options)


def crag(sheet, skyline, floor, block, seed=0):
    land.crag(sheet, skyline, floor, NIGHT, mix(NIGHT, NAVY, 0.85), MIST, block, seed=seed)


def under_captions(sheet):
    """Keeps the foot of the frame dark for the game's text."""
    sheet.fill(fade((0, 146), (0, 164), thin(NIGHT, 0), thin(NIGHT, 0.88)), box(0, 146, 320, 34))


def cutter(sheet, x, y, length, time, aim):
    """The patrol under way to the left, her searchlight at the angle `aim`."""
    lamp = np.array([x, y]) + np.multiply(boats.SEARCHLIGHT, (-length, length))
    with sheet.at(x, y, length / 100, flip=True):
        _smoke(sheet, time)
        boats.cutter(sheet, 0.25, -0.2, 100, STEEL, STEEL)
        boats.cutter(sheet, 0, 0, 100, NIGHT, GOLD)
        _fittings(sheet)
        _bow_wave(sheet, time)
    light.beam(sheet, PAPER, lamp, aim, 300, 4.5, 0.7)
    light.halo(sheet, PAPER, *lamp, length * 0.06, 1)


def _smoke(sheet, time):
    for age in (np.arange(22)[::-1] + time * 2.2 % 1) / 22:
        puff = round(age * 22 - time * 2.2)
        spot = (-11 - 62 * age ** 1.3, -25 - 17 * age ** 0.55 + np.sin(puff * 2.4) * 3 * age)
        radius, opacity = 2.6 + 8 * age, min(1, 2.2 * (1 - age))
        sheet.fill(fade(toward(spot, -60, radius), spot, thin(mix(NIGHT, NAVY, 0.9), opacity),
                        thin(mix(NIGHT, NAVY, 0.2), opacity)), oval(*spot, radius))


def _fittings(sheet):
    """Rails, plates and men, which the album's distant cutter does without."""
    seam = mix(NAVY, STEEL, 0.2)
    sheet.line(seam, 0.25, "-49,-4 10,-5 50.6,-8.8", "-26,-10.2 21,-10.2", "-13.7,-22 -7,-22",
               "-13.4,-20 -6.5,-20", "45,-7 45,-4", arc("43.6,-5 45,-3.7 46.4,-5"))
    sheet.line(thin(seam, 0.5), 0.15, *([(x, -4.4), (x - 0.4, 1)] for x in range(-42, 44, 7)))
    sheet.line(NIGHT, 0.2, "22,-9.8 51,-12.6", "0,-32 -5,-11", "0,-32 5,-20",
               *([(x, -6), (x, -9.8 - (x - 22) * 0.097)] for x in range(24, 48, 3)))
    sheet.fill(NIGHT, brush("35,-11.5 46,-14.8", 1.9, 1.2, 1.1),
               curve("33,-8! 33.6,-15.4! 37,-14 38.4,-8!"))
    for x, y, stance in ((27.6, -7.4, figures.LEANING), (49, -9.6, figures.STANDING),
                         (9.6, -20, figures.LEANING), (-21, -11, figures.STANDING)):
        figures.person(sheet, NIGHT, x, y, 7.6, stance, coat=0.3)


def _bow_wave(sheet, time):
    foam = mix(STEEL, PAPER, 0.6)
    aft = np.linspace(0, 1, 120)
    rise = 34 * aft * np.exp(-aft * 5) + 0.3 + 0.35 * np.sin(aft * 34 - time * 7) * np.sqrt(aft)
    crest = np.column_stack([48.6 - aft * 60, 0.3 - rise])
    sheet.fill(fade((48, 0), (-10, 0), STEEL, mix(NAVY, NIGHT, 0.3)), down_to(crest, 1.4))
    for depth in (0, 0.9, 1.8):
        sheet.fill(thin(foam, 1 - depth * 0.35), cut(crest[:110 - int(depth * 36)] + (0, depth),
                                                     0.7 - depth * 0.2))
    sea.surf(sheet, foam, crest[:30], 1.7, 5, time * 3)
    sea.surf(sheet, foam, "-75,0.6 -46,0.4", 2.4, 2, time * 2)
