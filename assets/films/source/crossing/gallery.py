"""The top of the tower: the lamp going out, and the flare that Kesto sees from the dark."""

import numpy as np
from printshop import boats, fade, light, mix, sky, station, thin
from printshop.shapes import arc, box, brush, curve
from studio import beacon, reel
from studio.motion import keyed, pulse, ramp

from . import kesto, night
from .night import GOLD, MIST, NAVY, NIGHT, PAPER, RED, STEEL

TOWER = (160, 316, 290)
WRECK = np.array([246, 113])


def lamp_out(time):
    """The beam dies just short of the viewer. Then black, until the eye finds the stars."""
    power = float(keyed(time, (0.2, 1), (1.3, 0.3), (2.2, 0)))
    sight = ramp(time, 3.8, 5.6)
    sheet = night.heavens(230, "10,190 100,100 210,46 330,10", 6)
    sheet.flood(thin(mix(NIGHT, NAVY, power), 1 - sight))
    for seed in range(5):  # the brightest come out first
        sky.stars(sheet, thin(PAPER, ramp(time, 2.7 + seed * 0.3, 3.2 + seed * 0.3)),
                  (time * 0.8 - 6, 0, 326, 150), 36, seed + 30, time * 2)
    lamp = beacon.lamp_of(*TOWER)
    light.ringed_halo(sheet, STEEL, *lamp, 30 + 110 * power, 0.15 * power)
    unlit = [mix(NIGHT, tone, sight) for tone in night.DARK]
    paint = station.Paint(*map(mix, unlit, night.LIT, [power] * 5))
    bearing = 75 - 46 * ramp(time, -1.5, 2.6)
    beacon.lighthouse(sheet, *TOWER, paint, bearing, power, 60 + 240 * power)
    light.halo(sheet, mix(RED, GOLD, power), *lamp, 24, 0.9 * pulse(time, 0.2, 1.2, 2.4))
    light.halo(sheet, RED, *lamp, 9, ramp(time, 1, 1.8) - ramp(time, 2, 3.4))
    sheet.fill(fade((0, 128), (0, 172), thin(NIGHT, 0), thin(NIGHT, 0.9)),
               box(0, 128, 320, 52))
    _shooting_star(sheet, time - 5.6)
    return reel.printed(sheet)


def _shooting_star(sheet, age):
    if 0 < age < 0.9:
        head, tail = (np.array([226, 16]) + np.array([74, 34]) * ramp(age, *span)
                      for span in ((0, 0.6), (0.15, 0.9)))
        sheet.fill(thin(PAPER, 0.9), brush([tail, head], 0, 0.7))


def flare(time):
    age = max(0, time - 1.2)
    burn = ramp(age, 0.7, 1.1) * (0.93 + 0.07 * np.sin(time * 5))
    spark = _flight(age)
    sheet = night.heavens(110, seed=21)
    light.halo(sheet, RED, *spark, 150, 0.75 * burn)
    light.ringed_halo(sheet, RED, *spark, 44, 0.22 * burn, 3)
    night.shore(sheet, "90,110 130,101 158,106 186,102 220,110", 110, 3)
    water = night.water(110, time, size=0.6, ranks=16, shine=[(thin(RED, burn), spark[0], 90)])
    water.draw(sheet, bottom=114)
    with sheet.at(*WRECK, angle=13):
        boats.cutter(sheet, 0, 0, 34, NIGHT, GOLD, flip=True)
    sheet.fill(NIGHT, "214,115 220,108 223,112 228,105 233,113 238,115")
    water.draw(sheet, 114)
    if age:
        trail = [_flight(earlier) for earlier in np.linspace(0, age, 30)]
        sheet.fill(thin(mix(RED, PAPER, 0.5), 0.5), brush(trail, 0, 1.2, 0.6))
        light.halo(sheet, RED, *spark, 12, 1)
        beacon.flash(sheet, spark, 8, 0.5 + 0.5 * burn)
    _watcher(sheet, time, mix(MIST, RED, burn))
    return reel.printed(sheet)


def _flight(age):
    """The rocket climbs fast, then hangs and sinks."""
    return WRECK + (-age * 5, -8 - 84 * (1 - np.exp(-age * 1.9)) + age ** 2 * 0.9)


def _watcher(sheet, time, rim):
    sheet.fill(fade((0, 0), (24, 0), NIGHT, mix(NAVY, rim, 0.3)), box(0, 14, 24, 130))
    sheet.line(NIGHT, 1.6, "24,14 0,56 24,98 0,140", "0,14 24,56 0,98 24,140", "24,14 24,140")
    sheet.fill(NIGHT, curve("-2,-2! 18,-2! 26,8 35,13! 34,18! -2,16!"), box(-2, 138, 30, 44))
    rail = arc("26,134 90,136 142,146 170,164 174,186")
    bow = float(keyed(time, (1.4, 4), (2.4, -12), (3.4, -12), (4.8, 20)))
    for tone, seam, offset in ((rim, rim, 0.8), (NIGHT, mix(NIGHT, rim, 0.45), 0)):
        with sheet.at(offset, -offset / 2):
            sheet.line(tone, 2.6, rail)
            sheet.line(tone, 1.4, rail + (0, 24), *([post, post + (0, 50)] for post in rail[3::4]))
            with sheet.at(78, 92, 0.92):
                kesto.bust(sheet, tone, seam, np.array([40, 49]), bow)
