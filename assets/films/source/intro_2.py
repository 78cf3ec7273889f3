"""A gale: seas break on the rock, and a smack runs for home under the beam."""

import numpy as np
from printshop import boats, fade, inks, land, light, mix, sea, sky, station
from printshop.shapes import box, down_to, oval, wander
from studio import beacon, noises, reel
from studio.motion import pulse, ramp

INKS = ["#f1eedb", "#f2bd55", "#bf4f38", "#5a9c92", "#1c4b56", "#0a1820"]
PAPER, GOLD, RED, TEAL, DEEP, NIGHT = map(inks.solid, range(len(INKS)))
TOWER = (74, 110, 96)
BREAKERS = (1.2, 4.4)  # when a sea hits the rock

# Level, length and height of each rank of waves.
RANKS = ((118, 50, 2.4), (126, 76, 4), (139, 120, 7), (158, 170, 10), (180, 220, 11))


def draw(time):
    sheet = reel.blank(INKS)
    _clouds(sheet)
    for rank, (level, length, height) in enumerate(RANKS):
        line = sea.crest(-20, 340, level, length, height, rank + 3, -time * 1.25)
        if rank == 3:
            _station(sheet, time)
            _smack(sheet, line, time)
        sea.wave(sheet, line, height, mix(DEEP, NIGHT, rank / 4), mix(TEAL, DEEP, 0.25 + rank / 9),
                 PAPER, rank)
    sky.rain(sheet, mix(TEAL, PAPER, 0.6), (-30, -30, 400, 210), 34, -0.6, 1, time)
    return reel.printed(sheet)


def _clouds(sheet):
    sheet.flood(fade((0, 0), (0, 116), NIGHT, (0.4, DEEP), mix(TEAL, PAPER, 0.25)))
    sky.cumulus(sheet, mix(DEEP, TEAL, 0.8), DEEP, 20, 120, 180, 64, 2)
    with sheet.at(200, -4, angle=180):
        sky.cumulus(sheet, mix(DEEP, TEAL, 0.35), NIGHT, -30, 0, 400, 62, 5)
    sheet.fill(DEEP, box(0, 118, 320, 70))


def _station(sheet, time):
    x, y, height = TOWER
    paint = station.Paint(mix(PAPER, TEAL, 0.2), mix(TEAL, DEEP, 0.6), RED, NIGHT, GOLD)
    light.ringed_halo(sheet, TEAL, *beacon.lamp_of(*TOWER), 44, 0.16)
    station.house(sheet, x - 34, y, 34, paint, light=1)
    beacon.lighthouse(sheet, *TOWER, paint, 205 - time * 24, reach=280)
    for seed, start in enumerate(BREAKERS):
        _breaker(sheet, time - start, seed)
    land.crag(sheet, "-5,118 14,109 96,109 102,120 116,124 122,140 136,146 144,166", 172, NIGHT,
              mix(DEEP, TEAL, 0.2), TEAL, 15, 1, 8)


def _breaker(sheet, age, seed):
    """A sea heaps up behind the rock in tiers of foam, and its spray blows away downwind."""
    if not 0 < age < 3:
        return
    random = np.random.default_rng(seed)
    light.halo(sheet, PAPER, 122, 112, 56, 0.6 * pulse(age, 0, 1.1, 3))
    across = np.linspace(-1, 1, 70)
    for tier in (1, 0.74, 0.5):
        heap = (1 - across ** 2) ** 2 * (0.78 + 0.2 * wander(across * 13, seed + tier * 7)) * tier
        climb = heap * 110 * np.sin(np.pi * min(1, age / 2.7) ** 0.75)
        x, y = 132 + across * (42 + age * 9) - climb * age * 0.14, 178 - climb
        sizes = (1 + random.random(70) ** 2 * 4) * (1 - heap * 0.6) * pulse(age, -0.4, 0.8, 3.4)
        sheet.fill(fade((0, y.min()), (0, y.min() + 56), PAPER, mix(TEAL, DEEP, 0.3)),
                   down_to(np.column_stack([x, y]), 190), *map(oval, x, y, sizes))
        thrown = np.repeat([across * 30, heap], 2, axis=1) * random.uniform(0.8, 1.3, (2, 140))
        sheet.dots(PAPER, zip(132 + thrown[0] * (1 + age * 0.5) - thrown[1] * age ** 2 * 9,
                              176 - thrown[1] * 145 * age * (1 - age / 3.3),
                              random.random(140) ** 2 * 1.2 * (1 - ramp(age, 1.8, 3))))


def _smack(sheet, line, time):
    x = 284 - time * 7
    astern, ahead = (np.interp(x + reach, *line.T) for reach in (20, -20))
    boats.smack(sheet, x, (astern + ahead) / 2 - 2, 58, NIGHT, mix(RED, NIGHT, 0.25), True,
                np.degrees(np.arctan2(astern - ahead, 40)) - 3)


SHOTS = [reel.Shot(draw, 7)]


def sound():
    tune = noises.notes("cellos", 68, "p A2:3 < D3:1 E3:2 mf A3:2 | > -:5 p -:3")
    return noises.mixed((noises.sea(7), 0, -3), (noises.wind(7), 0, -2), (noises.rain(7), 0, -11),
                        (tune, 0.3, -2), *((noises.breaker(), at, 2) for at in BREAKERS))
