"""Washing day: a fresh morning on the rock, and the goat helps herself to a sock."""

import numpy as np
from printshop import animals, fade, inks, land, light, mix, sea, sky, station, thin
from printshop.shapes import arc, box, brush, curve, cut, down_to, oval
from studio import noises, reel
from studio.motion import keyed, pulse, ramp

INKS = ["#fbf6e9", "#f2d27e", "#d8402f", "#b5d6de", "#6fa04e", "#3a8ab0", "#172c47"]
PAPER, SUN, RED, FROST, GRASS, BLUE, NAVY = map(inks.solid, range(len(INKS)))
HORIZON, GROUND = 116, 159
TURF = arc("-5,160 60,153 140,148 200,136 250,126 325,124")
POSTS = ((34, 88), (196, 102))
SNATCH = 4.0  # seconds at which the sock leaves its peg

SOCK = curve("-2.6,0! 2.6,0! 2.6,9.4 7.6,12.6 6.6,16 -1,14 -2.8,10")
SOCK_PLACE = 0.81  # along the line


def draw(time):
    sheet = reel.blank(INKS)
    _morning(sheet, time)
    _station(sheet, time)
    _washing(sheet, time)
    _goat(sheet, time)
    land.crag(sheet, "226,184 240,168 258,166 268,154 296,151 324,158", 184, NAVY, BLUE, PAPER, 14,
              seed=2)
    land.grass(sheet, NAVY, [(x + x * 7 % 11, 182) for x in range(-8, 236, 9)], 13, 0.4, 4, time)
    return reel.printed(sheet)


def _morning(sheet, time):
    sheet.flood(fade((30, 0), (10, HORIZON), BLUE, (0.65, FROST), mix(PAPER, SUN, 0.5)))
    light.ringed_halo(sheet, PAPER, 30, 26, 44, 0.16, 3)
    sheet.fill(PAPER, oval(30, 26, 9))
    sky.cumulus(sheet, PAPER, mix(FROST, BLUE, 0.15), 150, HORIZON + 4, 250, 46, 3)
    sheet.fill(fade((0, HORIZON), (0, 160), mix(BLUE, FROST, 0.2), mix(BLUE, NAVY, 0.5)),
               box(0, HORIZON, 320, 60))
    sea.ripples(sheet, FROST, (0, HORIZON, 230, 44), 70, 0.55, 1, time)
    sea.glitter(sheet, FROST, 30, HORIZON, 156, 20, 70, 2, time)
    for index, (x, y) in enumerate(((84, 40), (112, 24), (60, 56))):
        sky.gull(sheet, PAPER, x + time * (11 - index * 2), y + np.sin(time + index) * 3,
                 15 - index * 3, -8, time * 0.8 + index)


def _station(sheet, time):
    paint = station.Paint(PAPER, mix(FROST, BLUE, 0.45), RED, NAVY, FROST)
    station.house(sheet, 292, 127, 46, paint)
    station.tower(sheet, 250, 128, 120, paint)
    sheet.fill(fade((150, 126), (140, 186), SUN, (0.4, GRASS), mix(GRASS, NAVY, 0.55)),
               down_to(TURF, 190))
    random = np.random.default_rng(2)
    across = random.uniform(0, 320, 90)
    spots = np.column_stack([across, np.interp(across, *TURF.T) + random.uniform(1, 26, 90)])
    land.grass(sheet, mix(BLUE, NAVY, 0.3), spots[:36], 4, 0.5, 1, time)
    sheet.dots(PAPER, [(x, y, 0.7) for x, y in spots[36:]])


def _on_line(place, time):
    """The line sags, is pulled down by the goat, and twangs when the sock comes off."""
    since = max(time - SNATCH, 0)
    tug = 3.5 * ramp(time, 2.9, SNATCH) * np.cos(since * 15) * np.exp(-since * 2.6)
    sag = 4 * place * (1 - place) * (15 + tug)
    return mix(np.array(POSTS[0]), np.array(POSTS[1]), np.array(place)[..., None]) + np.stack(
        [0 * sag, sag], -1)


def _washing(sheet, time):
    for x, y in POSTS:
        sheet.fill(NAVY, brush([(x, y - 4), (x - 1, np.interp(x, *TURF.T) + 6)], 1.6, 2.4))
    sheet.line(NAVY, 0.5, _on_line(np.linspace(0, 1, 30), time))
    _cloth(sheet, time, (0.06, 0.32), 36, PAPER, mix(FROST, BLUE, 0.2))
    _cloth(sheet, time + 1, (0.38, 0.52), 24, SUN, RED)
    _sock(sheet, _on_line(0.58, time), -16 + 12 * np.sin(time * 4))


def _cloth(sheet, time, span, drop, tone, stripe):
    def thread(place, down):
        belly = np.sin(place * 26 - time * 4.4 + down * 3)
        blown = np.stack([down ** 1.6 * (0.34 + 0.1 * np.sin(time * 2) + 0.05 * belly),
                          down * (0.92 + 0.06 * belly)], -1)
        return _on_line(place + 0 * down, time) + blown * drop

    across, down = np.linspace(*span, 24), np.linspace(0, 1, 12)
    sheet.fill(tone, np.vstack([thread(across, 0 * across), thread(span[1], down),
                                thread(across[::-1], 1 + 0 * across), thread(span[0], down[::-1])]))
    sheet.fill(thin(stripe, 0.4), *(cut(thread(place, down), 1.8) for place in across[3::6]))
    sheet.line(stripe, 1, *(thread(across, level + 0 * across) for level in (0.78, 0.87)))
    sheet.fill(NAVY, *(box(*_on_line(place, time) - (0.5, 2), 1, 4) for place in across[[1, -2]]))


def _sock(sheet, cuff, angle):
    with sheet.at(*cuff, angle=angle), sheet.inside(SOCK):
        sheet.flood(RED)
        sheet.fill(PAPER, box(-4, 1.4, 8, 1.3), box(-4, 4, 8, 1.3), oval(8, 15, 3))


def _goat(sheet, time):
    """She strolls up, rears to pull, and trots off with it."""
    walked = np.interp(time, (0, 2.6, 4.7, 8), (0, 2.6, 2.6, 8.6))
    x = 74 + walked * 27
    rear = -float(keyed(time, (2.5, 0), (3, 8), (SNATCH - 0.1, 3), (SNATCH + 0.3, 0)))
    ground = GROUND - 6 * ramp(x, 140, 260)
    sheet.fill(thin(NAVY, 0.3), oval(x + 4, ground, 20, 1.8))
    with sheet.at(x - 14, ground, angle=rear + np.sin(time * 16) * pulse(time, 3, 3.6, SNATCH)):
        animals.goat(sheet, NAVY, SUN, 14, 0, 44, time=walked * 1.2)
    peg, mouth = _on_line(SOCK_PLACE, time), np.array([x + 22.6, ground - 30])
    taken = ramp(time, SNATCH - 0.1, SNATCH + 0.3)
    breeze = mix(-16 + 12 * np.sin(time * 4 + 1), 4, ramp(time, 2.4, 3))
    _sock(sheet, mix(peg, mouth, taken), mix(breeze, 14 + 14 * np.sin(walked * 7), taken))


SHOTS = [reel.Shot(draw, 7.5)]


def sound():
    tune = noises.notes("celesta", 84, "mp r:2 A4:1 D5 E5:2 F#5 | r:3.2 A5:0.8 F#5:1 E5 D5:2")
    return noises.mixed((noises.sea(8), 0, -4), (noises.wind(8), 0, -7), (tune, 0, -1),
                        (noises.gull(), 0.9, -9), (noises.gull(), 5.9, -13),
                        (noises.goat_bell(2.6), 0, -11), (noises.goat_bell(3), 4.6, -9),
                        (noises.notes("cellos_plucked", 60, "mf D3:8"), SNATCH, -2))
