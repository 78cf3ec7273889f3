"""The title: the light at night. The left half is kept quiet for the logo and the menu."""

import numpy as np
from PIL import Image

from printshop import Sheet, boats, fade, figures, land, light, mix, press, sea, sky, station, thin
from printshop.shapes import box

INKS = ["#f6ecd2", "#f2bd55", "#bf4f38", "#4f8f88", "#1c4552", "#0a1622"]
FOOT, HEIGHT, HORIZON = (384, 186), 156, 196
LAMP = (FOOT[0], FOOT[1] - HEIGHT * station.LAMP_LEVEL)


def draw(scale=4, time=0.0):
    sheet = Sheet(480, 270, INKS, scale)
    _sky(sheet, time)
    _strait(sheet, time)
    _station(sheet, time)
    return sheet


def _sky(sheet, time):
    paper, gold, _, teal, deep, night = sheet.inks
    sheet.flood(fade((0, 0), (0, HORIZON), night, (0.45, mix(night, deep, 0.35)), deep))
    light.halo(sheet, teal, 420, 175, 250, 0.85)
    sky.stars(sheet, thin(paper, 0.4), (0, 0, 240, 170), 130, 2, time)
    sky.stars(sheet, paper, (230, 0, 250, 150), 170, 3, time)
    sky.cumulus(sheet, mix(teal, paper, 0.3), mix(deep, teal, 0.2), 425, HORIZON, 330, 100, 5)
    sky.streak(sheet, thin(teal, 0.35), 280, 168, 150, 7, 2)
    sky.streak(sheet, thin(night, 0.4), 110, 160, 260, 10, 6)
    sheet.flood(fade((0, 0), (300, 0), thin(night, 0.4), thin(night, 0)))
    light.ringed_halo(sheet, teal, *LAMP, 78, 0.13)
    light.dotted_halo(sheet, gold, *LAMP, 52, 1.9)
    light.halo(sheet, gold, *LAMP, 30, 0.9)


def _strait(sheet, time):
    paper, gold, _, teal, deep, night = sheet.inks
    land.fells(sheet, "-5,186 30,178 58,185 92,174 130,187 165,184 215,196", HORIZON + 1,
               fade((0, 172), (0, HORIZON), night, mix(night, deep, 0.5)), seed=3)
    sheet.fill(deep, box(0, HORIZON, 480, 80))
    sea.swell(sheet, (0, HORIZON, 480, 56), night, mix(deep, teal, 0.3), teal, 12, 0.8, 3, time)
    sheet.fill(fade((60, 0), (330, 0), thin(night, 0.7), thin(night, 0)), box(0, HORIZON, 330, 80))
    boats.smack(sheet, 268, 203, 17, night, mix(teal, paper, 0.3), heel=3)
    sheet.dots(gold, [(x, 194.6, 0.45) for x in (138, 143, 151, 153, 166)])


def _station(sheet, time):
    paper, gold, red, teal, deep, night = sheet.inks
    paint = station.Paint(mix(paper, teal, 0.12), mix(teal, deep, 0.55), red, night, gold)
    sky.smoke(sheet, mix(teal, paper, 0.5), "353,159 349,149 333,140 300,136", 8)
    station.house(sheet, 345, FOOT[1], 42, paint)
    station.tower(sheet, *FOOT, HEIGHT, paint)
    light.halo(sheet, paper, *LAMP, 15, 1)
    with sheet.at(*FOOT):
        land.crag(sheet, "40,66 52,30 70,24 78,38 100,42", 70, night, deep, teal, 17, seed=2)
    station.rock(sheet, FOOT[0] + 4, FOOT[1], 114, night, mix(deep, teal, 0.45),
                 mix(teal, paper, 0.3))
    figures.keeper(sheet, night, FOOT[0] - 15, FOOT[1] - HEIGHT * station.GALLERY_LEVEL, 13,
                   flip=True)
    sea.surf(sheet, mix(paper, teal, 0.3), "206,254 330,255 494,254", 15, 2, time)
    for rank, level in enumerate((258, 269)):
        line = sea.crest(0, 480, level, 84, 4.6, 20 + rank, time)
        sea.wave(sheet, line, 4.6, night, mix(night, deep, 0.7), mix(deep, teal, 0.6), rank)
    sheet.fill(fade((0, 0), (260, 0), thin(night, 0.5), thin(night, 0)), box(0, 240, 260, 30))


def beam():
    """The lamp's beam alone, shining left from the middle of the right edge."""
    y, x = np.mgrid[-45:45:360j, 360:0:1440j]
    off_axis = np.abs(y) / (4.5 + x * 0.105)
    wedges = sum(np.clip((edge - off_axis) * 7, 0, 1) for edge in (1.0, 0.66, 0.33)) / 3
    strength = wedges * (1 - x / 360) ** 1.7 * np.clip(x / 9, 0, 1) * 0.8
    alpha = strength * (1 + 0.1 * press.noise(x.shape, 0.5, 1))
    picture = Image.new("RGBA", x.shape[::-1], "#fbdc92")
    picture.putalpha(Image.fromarray((np.clip(alpha, 0, 1) * 255).astype(np.uint8)))
    return picture
