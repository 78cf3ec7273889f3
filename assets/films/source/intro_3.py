"""A still winter night: under the northern lights, a whale sounds off the rock."""

import numpy as np
from printshop import fade, inks, land, light, mix, sea, sky, station, thin
from printshop.shapes import arc, box, brush, curve, cut
from studio import beacon, noises, reel
from studio.motion import keyed, pulse, ramp

INKS = ["#eef5e2", "#f6c760", "#7fe0b4", "#9a5fa8", "#1f6672", "#0b1a2e"]
PAPER, GOLD, MINT, VIOLET, TEAL, NIGHT = map(inks.solid, range(len(INKS)))
HORIZON, TOWER, WHALE = 120, (262, 102, 58), (112, 150)
BLOW, DIVE = 0.7, 6.0

CURTAINS = (("-10,74 30,88 80,92 124,102 170,106", 34),
            ("60,96 120,82 170,86 208,70 186,54 226,40 330,44", 54),
            ("-10,26 40,46 96,52 128,38 112,22 150,2", 42))
FLUKES = curve("-7,30! -5,-6 -5,-20 -16,-27 -30,-34 -38,-49! -24,-44 -8,-44 0,-38! 8,-44 24,-44 "
               "38,-49! 30,-34 16,-27 5,-20 6,-6 12,30!")
SHEEN = cut(arc("4,-33 16,-38 30,-42"), 1.6)
BACK = curve("-56,12! -36,-4 -8,-11 10,-10! 19,-15! 20,-8! 38,-2 56,12!")


def draw(time):
    sheet = reel.blank(INKS)
    _northern_lights(sheet, time)
    _station(sheet, time)
    sheet.mirror(HORIZON, 60, 1.0)
    sheet.fill(fade((0, HORIZON), (0, 180), thin(MINT, 0.45), (0.45, thin(TEAL, 0.4)),
                    thin(NIGHT, 0.75)), box(0, HORIZON, 320, 60))
    sea.ripples(sheet, thin(MINT, 0.6), (0, HORIZON, 320, 60), 70, 0.6, 2, time)
    sea.glitter(sheet, GOLD, TOWER[0], HORIZON + 14, 178, 9, 40, 1, time)
    with sheet.at(*WHALE):
        _whale(sheet, time)
    return reel.printed(sheet)


def _northern_lights(sheet, time):
    sheet.flood(fade((0, 0), (0, HORIZON), NIGHT, (0.55, mix(NIGHT, TEAL, 0.5)),
                     mix(TEAL, MINT, 0.35)))
    sky.stars(sheet, PAPER, (0, 0, 320, 112), 240, 1)
    for seed, (hem, height) in enumerate(CURTAINS):
        with sheet.at(2, -height * 0.3):
            sky.aurora(sheet, VIOLET, hem, height * 1.2, seed + 4)
        sky.aurora(sheet, MINT, hem, height, seed, time * 1.3)
        sky.aurora(sheet, thin(PAPER, 0.5), hem, height * 0.2, seed)
    land.fells(sheet, "-5,110 14,104 32,114 46,112 66,120", HORIZON, mix(NIGHT, TEAL, 0.4), TEAL)


def _station(sheet, time):
    x, y, height = TOWER
    paint = station.Paint(mix(PAPER, MINT, 0.4), TEAL, VIOLET, NIGHT, GOLD)
    station.house(sheet, x + 20, y, 22, paint)
    beacon.lighthouse(sheet, *TOWER, paint, 110 - time * 30, reach=170)
    skyline = "212,121 220,114 230,112 236,104 244,101.5 296,101.5 302,110 312,113 320,121"
    land.crag(sheet, skyline, HORIZON + 1, NIGHT, TEAL, PAPER, 8, seed=4)
    sheet.fill(PAPER, cut(arc("236,104 246,101.6 280,102 298,103"), 1.8))


def _whale(sheet, time):
    for radius, shown in ((70, pulse(time, 0, 2, 9)), (40, ramp(time, 2.5, 3.5))):
        sea.rings(sheet, thin(PAPER, 0.8 * shown), -2, 0, radius, time * 0.6)
    reflection = thin(NIGHT, 0.8 * pulse(time, 2.6, 4.4, DIVE + 0.4))
    sea.glitter(sheet, reflection, 0, 0, 24, 26, 40, 4, time)
    with sheet.inside(curve("-90,-90! 90,-90! 90,-4! 0,1.5 -90,-4!")):
        roll = ramp(time, 0, 3.6)
        with sheet.at(-4 - roll * 22, 28 - 29 * pulse(time, -1, 1.2, 4.2), angle=9 - roll * 24):
            _rimmed(sheet, BACK)
        rise = float(keyed(time, (2.4, 68), (4.2, 2), (4.7, 0), (DIVE + 0.5, 66)))
        with sheet.at(0, rise, 1.05, float(keyed(time, (2.5, 24), (4.6, -4), (DIVE, -10)))):
            _rimmed(sheet, FLUKES)
            sheet.fill(TEAL, SHEEN, SHEEN * (-1, 1))
            _drips(sheet, time)
    _spout(sheet, time - BLOW)


def _rimmed(sheet, shape):
    sheet.fill(MINT, shape - (0, 0.8))
    sheet.fill(NIGHT, shape)


def _drips(sheet, time):
    flow = pulse(time, 3, 4, DIVE)
    for x, start in np.random.default_rng(3).uniform((-34, 0), (34, 1), (44, 2)):
        y = -20 - abs(x) * 0.5 + ((start + time * 1.3) % 1) ** 2 * 34
        sheet.fill(thin(PAPER, flow), brush([(x, y), (x, y + 3.5)], 0, 0.6))


def _spout(sheet, age):
    if not 0 < age < 2.4:
        return
    for force, side in np.random.default_rng(5).uniform((0.1, -1), (1, 1), (40, 2)):
        height = 40 * force * (1 - np.exp(-age * 3.5))
        light.halo(sheet, PAPER, -30 + side * height * force * 0.3 + age * 3, -7 - height,
                   2 + height * 0.2, 0.55 * (1 - ramp(age, 0.4, 2.4)))


SHOTS = [reel.Shot(draw, 7.5)]


def sound():
    tune = noises.notes("celesta", 60, "p r:4 A5:1.5 D6:0.5 E6:1 A6:1 | -:2 E6:6")
    held = noises.notes("violas_soft", 60, "pp D4+A4:8 | -:5 r:3")
    return noises.mixed((noises.sea(8), 0, -10), (tune, 0, -2), (held, 0, -6),
                        (noises.breath(), BLOW, -2), (noises.splashes(2.4), 3.2, -9),
                        (noises.breaker(), DIVE - 0.3, -9))
