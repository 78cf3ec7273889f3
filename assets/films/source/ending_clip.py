"""The morning after the lamp is cut. An old man has come down to the beach; the sun rises behind
the dead lantern and lights it once more, and he waves.
"""

import numpy as np
from printshop import fade, inks, land, light, mix, sea, sky, station, thin
from printshop.shapes import arc, brush, curve, cut, oval, toward
from studio import beacon, noises, reel
from studio.boy import mitten
from studio.motion import flutter, ramp
from studio.water import Water

INKS = ["#fdf5e0", "#f8cd7c", "#e9a089", "#d63f2d", "#4f8f96", "#12262f"]
PAPER, GOLD, BLUSH, RED, TEAL, PINE = map(inks.solid, range(len(INKS)))
HORIZON, TOWER = 128, (226, 116, 58)
KINDLED = 3.4

# Tomas faces right, with his feet on the origin.
COAT = curve("0,-84! -10,-79 -15,-64 -13,-46 -17,-22! -2,-19.6 14,-22! 12,-44 13,-62 11,-76 8,-82!")
LEGS = [curve("-10,-24! -9,-4! -10,0! 4,0! 2,-3 -2,-5! -1,-24!"),
        curve("1,-24! 3,-4! 2,0! 17,0! 15,-3 10,-5! 10,-24!")]
HEAD = curve("-5.6,-1 -3,-6 3,-6 5.4,-3 6.2,-1.6! 5.4,-0.9! 8,2.2 5.9,3! 7.2,4.6! 5.6,5! 7.2,7.4 "
             "7.4,11.4! 2,9.6 -4,10! -4.4,4")
HAT = curve("-6.6,0.6! -6.4,-5 -2,-8.8 3.4,-7.8 6.4,-3.4! 0,-2.2")
WHISKERS = ("0,1.6 2,6 5.6,9.6", "2.4,3.6 4.4,6 6.4,9", "-1.4,3 0.4,7 3,9")
SHOULDER = np.array([2, -74])


def draw(time):
    shine = ramp(time, KINDLED - 0.8, KINDLED + 0.6)
    sheet = reel.blank(INKS)
    _sunrise(sheet, time, shine)
    Water(HORIZON, mix(TEAL, PAPER, 0.35), mix(TEAL, PINE, 0.55), mix(BLUSH, PAPER, 0.4),
          time * 0.7, 0.8, shine=[(BLUSH, TOWER[0], 200), (GOLD, TOWER[0], 90)], ranks=10
          ).draw(sheet)
    _father(sheet, shine)
    sea.glitter(sheet, thin(PAPER, shine), TOWER[0], HORIZON + 4, 172, 18, 70, 2, time)
    land.crag(sheet, "-5,158 30,160 62,167 108,168 124,170 150,174 168,184", 186, PINE,
              mix(TEAL, PINE, 0.55), BLUSH, 14, 1, 6)
    sheet.fill(PINE, curve("40,182! 50,168 70,164.6 112,165 126,172 132,182!"))
    for tone, offset in ((mix(BLUSH, PAPER, shine), 0.8), (PINE, 0)):
        with sheet.at(84 + offset, 166 - offset / 2, 1.08):
            _tomas(sheet, time, tone, RED if tone is PINE else tone)
    land.grass(sheet, PINE, [(x, 166) for x in range(0, 52, 6)], 15, -0.2, 2, time)
    for index in range(3):
        sky.gull(sheet, PINE, 262 + index * 17 - time * 3, 44 + index % 2 * 9 - time, 8 - index, 0,
                 time + index)
    return reel.printed(sheet)


def _sunrise(sheet, time, shine):
    sheet.flood(fade((-20, 0), (0, HORIZON), mix(TEAL, PINE, 0.3), (0.38, mix(TEAL, PAPER, 0.3)),
                     (0.7, mix(BLUSH, GOLD, 0.4)), BLUSH))
    sun = beacon.lamp_of(*TOWER) + (0, 17 * (1 - ramp(time, -3, 5.5)))
    light.ringed_halo(sheet, GOLD, *sun, 96, 0.1 + 0.14 * shine)
    sheet.fill(mix(GOLD, PAPER, 0.75), oval(*sun, 21))
    for seed, (x, y, length) in enumerate([(250, 92, 210), (200, 104, 260), (60, 40, 150)]):
        sky.streak(sheet, GOLD, x, y - 1.2, length, 13 - seed * 2, seed + 6)
        sky.streak(sheet, mix(BLUSH, TEAL, 0.25), x, y, length, 13 - seed * 2, seed + 6)
    land.fells(sheet, "110,128 150,119 180,124 260,122 296,113 325,119", HORIZON + 1,
               mix(BLUSH, TEAL, 0.55), thin(PAPER, 0.3), 3)


def _father(sheet, shine):
    x, y, height = TOWER
    shade = mix(TEAL, PINE, 0.55)
    paint = station.Paint(mix(TEAL, PINE, 0.2), shade, mix(shade, RED, 0.4), PINE, shade)
    station.house(sheet, x - 18, y, 17, paint)
    beacon.lighthouse(sheet, *TOWER, paint, 0, shine * 0.95, reach=40)
    land.crag(sheet, "176,132 184,126 192,124 197,115.5 240,115.5 245,122 254,125 262,132", 132,
              mix(TEAL, PINE, 0.8), shade, BLUSH, 7, seed=4)


def _tomas(sheet, time, ink, red):
    wave = ramp(time, KINDLED + 0.7, KINDLED + 1.8)
    sheet.fill(ink, *LEGS)
    sheet.fill(ink, COAT)
    sheet.line(ink, 1.7, arc("25,0 23,-44 21,-49 17,-48"))
    sheet.fill(ink, brush(arc("4,-72 11,-56 21,-48"), 9, 7, 5))
    mitten(sheet, red, (18.6, -50.6), 40, 0.6)
    with sheet.at(4, -82, angle=16 - 24 * ramp(time, KINDLED - 0.4, KINDLED + 0.8)):
        _head(sheet, ink)
    sheet.fill(red, brush(flutter((-1, -80), (-22, 10), time * 0.7, 0.09), 3.6, 4, 5))
    sheet.fill(red, curve("-3,-83.6 2,-81.6 7.6,-79 7.6,-75.6 1,-76.6 -4.6,-79.6"))
    swing = np.sin(time * 4.2) * wave
    forearm = 80 - 132 * wave + swing * 15
    elbow = toward(SHOULDER, 96 - 104 * wave + swing * 3, 17)
    wrist = toward(elbow, forearm, 15)
    mitten(sheet, red, toward(wrist, forearm, -1), forearm, 0.7)
    sheet.fill(ink, brush(arc([SHOULDER, elbow, wrist]), 10, 8, 5.4))
    sheet.fill(mix(ink, TEAL, 0.5), cut(arc("-7,-72 -9,-50 -11,-26"), 0.7))


def _head(sheet, ink):
    """He still wears a hat with the boy's zigzag on it."""
    with sheet.at(2.4, -9, 1.25):
        for part in (HEAD, HAT, oval(-3.6, -9.6, 2.2)):
            sheet.fill(ink, part)
        zigzag = [(x, -3.6 - x * 0.28 + x % 2 * 0.9) for x in range(-6, 6)]
        sheet.line(mix(ink, BLUSH, 0.55), 0.4, zigzag)
        sheet.fill(mix(ink, PAPER, 0.5), *(cut(arc(hair), 0.45) for hair in WHISKERS))


SHOTS = [reel.Shot(draw, 9)]


def sound():
    tune = noises.notes("piano", 70, "p r:2 A4:3 D5:1 E5:2 | mp A5:4 F#5:2 E5 | p D5:8")
    chords = noises.notes("piano_pedal", 70, "p D3:2 A3:6 | G2:1 D3 B3 D4:5 | D2+A2+F#3:8")
    return noises.mixed((noises.sea(9), 0, -7), (tune, 0, 0), (chords, 0, -4),
                        (noises.gull(), 1.2, -16))
