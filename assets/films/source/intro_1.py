"""Lighting up: at dusk a lantern climbs the stair, window by window, and Father opens his eye."""

import numpy as np
from printshop import boats, fade, figures, inks, land, light, mix, sea, sky, station, thin
from printshop.shapes import box, oval
from studio import beacon, noises, reel
from studio.motion import pulse, ramp
from studio.water import Water

INKS = ["#f7ead0", "#f7c068", "#dc7566", "#76608e", "#343a66", "#14172e"]
PAPER, AMBER, ROSE, VIOLET, INDIGO, NIGHT = map(inks.solid, range(len(INKS)))
HORIZON, TOWER = 136, (216, 140, 128)
WINDOWS = ((-26.5, 1.0), (-45, 1.8), (-60.5, 2.6))  # each one's level, and when the lantern passes
KINDLED = 3.7


def draw(time):
    power = ramp(time, KINDLED, KINDLED + 0.8)
    sheet = reel.blank(INKS)
    _sunset(sheet, time)
    light.ringed_halo(sheet, ROSE, *beacon.lamp_of(*TOWER), 20 + 40 * power, 0.18 * power)
    water = Water(HORIZON, mix(VIOLET, ROSE, 0.45), NIGHT, ROSE, time, 0.6, ranks=10,
                  shine=[(AMBER, 70, 70)])
    water.draw(sheet, bottom=150)
    boats.smack(sheet, 112 - time * 3.5, 146, 22, NIGHT, INDIGO, True, np.sin(time * 1.4) * 2)
    water.draw(sheet, 150, 176)
    _station(sheet, time, power)
    water.draw(sheet, 176)
    for index in range(5):
        flown = max(0, time - KINDLED - index * 0.08)
        if flown:
            x, y = 214 + flown * (index - 1.4) * 17, 36 - flown * (5 + index % 3 * 4)
            sky.gull(sheet, NIGHT, x, y, min(8, 3 + flown * 9), 0, time * 1.6 + index)
    return reel.printed(sheet)


def _sunset(sheet, time):
    sheet.flood(fade((30, -4), (10, HORIZON), INDIGO, (0.38, VIOLET), (0.7, ROSE), (0.94, AMBER),
                     mix(AMBER, PAPER)))
    sky.stars(sheet, PAPER, (0, 0, 320, 60), 80, 4)
    light.halo(sheet, AMBER, 70, 128, 56, 0.9)
    sheet.fill(PAPER, oval(70, 121 + time * 1.7, 10))
    for seed, (x, y, length) in enumerate([(80, 66, 170), (290, 82, 130), (130, 94, 130),
                                           (20, 106, 100)]):
        sky.streak(sheet, mix(ROSE, AMBER, 0.3 + seed * 0.23), x, y + 1.2, length, 9 - seed, seed)
        sky.streak(sheet, mix(VIOLET, ROSE, seed * 0.25), x, y, length, 9 - seed, seed)
    land.fells(sheet, "-5,120 22,114 48,126 72,131 100,124 130,131 170,136", HORIZON + 1,
               mix(VIOLET, ROSE, 0.25), thin(AMBER, 0.3), 2)


def _station(sheet, time, power):
    x, y, height = TOWER
    paint = station.Paint(mix(AMBER, ROSE, 0.5), mix(VIOLET, INDIGO, 0.6), mix(ROSE, VIOLET, 0.15),
                          NIGHT, INDIGO)
    station.house(sheet, x + 42, y, 44, paint._replace(lamp=AMBER))
    beacon.lighthouse(sheet, *TOWER, paint, 320 - (time - KINDLED) * 24, power, 260)
    with sheet.at(x, y, height / 100):
        for level, passing in WINDOWS:
            shine = pulse(time, passing - 0.6, passing, passing + 0.9)
            light.halo(sheet, AMBER, -2, level, 15, shine)
            light.halo(sheet, PAPER, -2, level, 7, shine)
            sheet.fill(thin(PAPER, shine), box(-2.9, level - 1.6, 1.8, 3.8))
        out = ramp(time, 4.6, 6)
        figures.keeper(sheet, thin(NIGHT, min(1, out * 4)), -5 - 4.6 * out, -74.5, 9, flip=True)
    land.crag(sheet, "128,180 140,168 154,166 160,152 176,148 182,139 290,139 298,148 324,154", 180,
              NIGHT, mix(VIOLET, INDIGO, 0.3), mix(ROSE, AMBER, 0.4), 15, seed=8)
    sea.ripples(sheet, ROSE, (122, 176, 200, 2), 30, 0.6, 1, time)


SHOTS = [reel.Shot(draw, 7.5)]


def sound():
    tune = noises.notes("piano_pedal", 75, "p r:2.5 A3:2 D4 E4:1.5 | r:1.5 mp D3+A3+F4+A4:6.5")
    return noises.mixed((noises.sea(8), 0, -5), (tune, 0, 0), (noises.steps(3), 0.3, -14),
                        (noises.kindling(), KINDLED, -7), (noises.gull(), KINDLED + 0.5, -11))
