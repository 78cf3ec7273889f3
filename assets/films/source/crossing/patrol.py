"""The cutter: coming round the point, and passing blind in the dark."""

import numpy as np
from printshop import land, sky, station, thin
from studio import beacon, ferry, reel

from . import night
from .night import GOLD, MIST, NAVY, NIGHT, STEEL

POINT = "214,156 226,138 238,134 244,108 258,100 264,72 280,62 288,44 325,36"


def round_the_point(time):
    sheet = night.heavens(112, "60,120 110,60 170,20 230,-10", 11)
    night.shore(sheet, "90,112 130,103 160,107 204,92 250,102", 112, 6)
    station.rock(sheet, 34, 107, 11, NIGHT, NAVY, MIST)
    beacon.lighthouse(sheet, 34, 107, 30, night.LIT, 285 - time * 24, reach=150)
    water = night.water(112, time, drift=time * 3, shine=[(thin(GOLD, 0.7), 34, 30)])
    water.draw(sheet, bottom=139)
    sky.fog(sheet, STEEL, 62, 122, 80, 12)
    ferry.ferry(sheet, 66 - time, 126, 30, NIGHT, MIST, time)
    sky.fog(sheet, thin(STEEL, 0.8), 210, 112, 240, 36)
    night.cutter(sheet, 306 - time * 18, 139, 186, time, 212 - time * 2)
    water.draw(sheet, 139, 156)
    with sheet.at(time * 3, 0):
        for x, y, height in ((270, 72, 26), (283, 60, 36), (296, 46, 30), (308, 44, 42)):
            land.spruce(sheet, NIGHT, x, y, height, x)
        night.crag(sheet, POINT, 160, 20, 5)
    water.draw(sheet, 156)
    night.under_captions(sheet)
    return reel.printed(sheet)


def under_the_tower(time):
    """The camera keeps pace with the ferry, so the rock slides by behind her."""
    sheet = night.heavens(120, "-10,96 70,60 190,30 330,22", 14)
    night.shore(sheet, "-5,106 24,100 58,112 84,110 120,120", 120, 2)
    water = night.water(120, time, drift=time * 9, shine=[(thin(STEEL, 0.9), 150, 190)])
    water.draw(sheet, bottom=141)
    with sheet.at(182 + time * 6, 0):
        station.house(sheet, 38, 106, 35, night.DARK)
        station.tower(sheet, 0, 106, 101, night.DARK)
        night.crag(sheet, "-84,144 -72,130 -56,127 -50,114 -32,110 -26,104 76,104 84,116 100,120 "
                   "108,134 126,144", 144, 15, 2)
    sky.fog(sheet, thin(STEEL, 0.95), 160, 141, 420, 30)
    water.draw(sheet, 141, 160)
    ferry.ferry(sheet, 168 - time * 12, 160, 150, NIGHT, STEEL, time)
    water.draw(sheet, 160)
    return reel.printed(sheet)


def blind(time):
    """The oars are still, and the searchlight goes over their heads."""
    sheet = night.heavens(118, seed=17)
    water = night.water(118, time, size=1.25, shine=[(thin(GOLD, 0.35), 290 - time * 42, 120)])
    water.draw(sheet, bottom=136)
    night.cutter(sheet, 300 - time * 42, 136, 340, time, 186 + np.sin(time * 0.9) * 6)
    water.draw(sheet, 136, 166)
    sky.fog(sheet, thin(STEEL, 0.85), 194, 152, 250, 26)
    ferry.ferry(sheet, 196, 166, 124, NIGHT, MIST, time * 1.7, rowing=False)
    water.draw(sheet, 166)
    return reel.printed(sheet)
