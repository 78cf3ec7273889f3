"""The strait from afar: with the ferry in it, and later with the lamp relit over empty water."""

from printshop import light, mix, sea, sky, station, thin
from studio import beacon, ferry, reel
from studio.motion import keyed, ramp

from . import night
from .night import GOLD, MIST, NAVY, NIGHT, STEEL

HORIZON = 118
TOWER = (104, 97, 72)
WATERLINE = 137
SKERRY = "-8,166 10,160 22,143 31,157 43,150 53,166 64,161 76,175 90,183"


def opening(time):
    return _strait(time, 215 - beacon.TURN * time, 1, ferry_x=276 - time * 6, track=time - 8)


def relit(time):
    power = float(keyed(time, (1.0, 0), (1.3, 0.3), (1.6, 0.14), (2.8, 1)))
    return _strait(time + 20, 165 - beacon.TURN * time, power)


def _strait(time, bearing, power, ferry_x=None, track=0):
    """`track` slides the foreground, as if the camera were in a boat."""
    sheet = night.heavens(HORIZON, "150,125 205,70 262,30 335,-5", 3)
    sky.streak(sheet, thin(NAVY, 0.8), 40, 88, 130, 7, 2)
    sky.streak(sheet, thin(NAVY, 0.8), 236, 96, 150, 6, 5)
    night.shore(sheet, "-5,108 14,103 36,112 52,110 80,118", HORIZON, 2)
    night.shore(sheet, "190,118 222,110 244,113 276,99 298,107 325,96", HORIZON, 4)
    light.ringed_halo(sheet, STEEL, *beacon.lamp_of(*TOWER), 46, 0.13 * power)
    gleam = thin(GOLD, power * (0.6 + 0.4 * beacon.facing(bearing)))
    water = night.water(HORIZON, time, size=0.8, drift=track * 3,
                        shine=[(gleam, TOWER[0], 44 + 70 * beacon.facing(bearing))])
    water.draw(sheet, bottom=WATERLINE)
    _station(sheet, time, bearing, power)
    water.draw(sheet, WATERLINE, 150)
    if ferry_x:
        sky.fog(sheet, thin(MIST, 0.8), ferry_x, 142, 110, 16)
        ferry.ferry(sheet, ferry_x, 150, 54, NIGHT, MIST, time)
    water.draw(sheet, 150, 175)
    with sheet.at(track * 3, 0):
        night.crag(sheet, SKERRY, 184, 11, 3)
    water.draw(sheet, 175)
    return reel.printed(sheet)


def _station(sheet, time, bearing, power):
    x, y, height = TOWER
    paint = station.Paint(*map(mix, night.DARK, night.LIT, [ramp(power, 0, 1)] * 5))
    station.house(sheet, x - 26, y, 25, paint)
    beacon.lighthouse(sheet, *TOWER, paint, bearing, power, 250)
    station.rock(sheet, x, y, height * 0.94, NIGHT, mix(NIGHT, NAVY, 0.9), MIST)
    sea.ripples(sheet, STEEL, (x - 102, WATERLINE + 0.5, 162, 2), 40, 0.5, 1, time)
