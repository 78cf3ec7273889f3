"""The West Shore at dawn: the people climb the beach, and the boy turns to wave."""

import numpy as np
from printshop import boats, fade, figures, inks, land, light, mix, sea, sky, station, thin
from printshop.shapes import arc, brush, cut, down_to, oval
from studio import beacon, reel
from studio.boy import Act, boy
from studio.motion import keyed, pulse, ramp
from studio.trees import spruce
from studio.water import Water

INKS = ["#fdf3dc", "#f9c877", "#ec927e", "#d63f2d", "#4a7fa3", "#152538"]
PAPER, GOLD, ROSE, RED, SLATE, PINE = map(inks.solid, range(len(INKS)))
HAZE = mix(SLATE, ROSE, 0.45)

BEACH = arc("-10,100 40,108 96,128 150,145 206,156 250,168 270,186")
BANK = arc("-10,150 60,152 130,158 190,170 230,186")
HATS = ("scarf", "brim", "scarf", "cap", "bun", "wool")


def _morning(horizon, sun, time):
    sheet = reel.blank(INKS)
    sheet.flood(fade((-14, 0), (0, horizon), SLATE, (0.5, mix(ROSE, SLATE, 0.15)), (0.85, GOLD),
                     mix(GOLD, PAPER)))
    light.ringed_halo(sheet, GOLD, sun[0], horizon - 10, 84, 0.2)
    light.halo(sheet, PAPER, sun[0], horizon - 10, 50, 0.8)
    sheet.fill(PAPER, oval(*sun, 13))
    for seed, (x, y, length) in enumerate([(230, 22, 190), (110, 44, 150), (290, 58, 120)]):
        sky.streak(sheet, mix(GOLD, PAPER, seed * 0.3), x, y + 1.3, length, 10 - seed * 2, seed + 2)
        sky.streak(sheet, mix(HAZE, ROSE, seed * 0.4), x, y, length, 10 - seed * 2, seed + 2)
    land.fells(sheet, np.array([(90, 0), (130, -7), (160, -3), (190, -9), (226, -2), (250, 0)])
               + (0, horizon), horizon + 1, mix(HAZE, GOLD, 0.35), thin(PAPER, 0.4), 3)
    Water(horizon, mix(SLATE, PAPER, 0.4), mix(SLATE, PINE, 0.4), mix(ROSE, PAPER, 0.3), time * 0.6,
          0.7, shine=[(ROSE, sun[0], 190), (GOLD, sun[0], 80)]).draw(sheet)
    sea.glitter(sheet, mix(GOLD, PAPER), sun[0], horizon + 0.5, horizon + 46, 22, 90, 2, time / 2)
    return sheet


def _far_tower(sheet, x, horizon, height, bearing):
    tone = mix(SLATE, PINE, 0.2)
    light.ringed_halo(sheet, PAPER, *beacon.lamp_of(x, horizon - height * 0.2, height),
                      height * 0.7, 0.3 * beacon.facing(bearing), 3)
    station.rock(sheet, x, horizon - height * 0.2, height * 0.38, tone, tone, HAZE)
    beacon.lighthouse(sheet, x, horizon - height * 0.2, height,
                      station.Paint(SLATE, tone, mix(tone, RED, 0.5), PINE, tone), bearing,
                      reach=height * 3)


def landing(time):
    sheet = _morning(104, (262, 108 - time * 0.7), time)
    _far_tower(sheet, 298, 104, 19, 100 - time * beacon.TURN)
    for x in range(-4, 90, 7):
        spruce(sheet, mix(SLATE, ROSE, 0.2), x, 108 + x * 0.26, int(58 - x * 0.36 + x * 5 % 13))
    _sand(sheet, BEACH, time)
    with sheet.at(226, 160, 0.74, 4, flip=True):
        boats.hull(sheet, PINE, HAZE)
        sheet.line(PINE, 1, "-6,-6 -34,-22", "4,-6 -18,-25")
    _procession(sheet, time)
    with sheet.at(8 - time * 3, 0):
        for x, height in ((6, 180), (38, 124)):
            spruce(sheet, PINE, x, 186, height)
        land.crag(sheet, "-5,162 30,164 56,172 84,174 112,184", 186, PINE, SLATE, ROSE, 12, 1, 2)
    for index, (x, y) in enumerate(((200, 62), (216, 52), (240, 70))):
        sky.gull(sheet, PINE, x - time * 5, y - time, 9 - index, 0, time + index)
    return reel.printed(sheet)


def _sand(sheet, edge, time):
    wash = edge + (5 + 4 * np.sin(time * 1.1), -1)
    sheet.fill(thin(PAPER, 0.7), brush(wash[len(wash) // 3:], 0, 3, 5, 7))
    sheet.fill(fade((170, 130), (110, 200), mix(GOLD, ROSE, 0.5), HAZE, mix(SLATE, PINE, 0.5)),
               down_to(edge, 190))
    random = np.random.default_rng(3)
    for x, depth, size in random.random((130, 3)):
        x = x * edge[-1, 0]
        y = np.interp(x, *edge.T) + 2 + depth * 50
        radius = 0.5 + size ** 4 * 2 + depth
        sheet.fill(mix(SLATE, PINE, depth), oval(x, y, radius, radius * 0.5))
        sheet.fill(thin(GOLD, 0.7), cut(oval(x, y, radius, radius * 0.5, 250, 350), 0.5))


def _procession(sheet, time):
    random = np.random.default_rng(9)
    for index in range(15):
        x = 48 + index * 9.6 + random.normal(0, 2) - time * 6
        y = np.interp(x, *BEACH.T) + 4 + random.uniform(0, 5)
        height = (17 + x * 0.065) * (0.68 if index % 5 == 3 else random.uniform(0.92, 1.08))
        _walker(sheet, x, y, height, time * 0.62 + random.random(), HATS[index % 6], index % 3 == 0)
    x = 204 - time * 6
    y = np.interp(x, *BEACH.T) + 7
    boy(sheet, x, y, 20, Act(time, stride=np.sin(time * 5) * 0.8), PINE, GOLD, RED, flip=True)


def _walker(sheet, x, y, height, time, hat, laden):
    sheet.fill(thin(PINE, 0.3), brush([(x + 2, y), (x - height * 0.9, y + height * 0.3)],
                                      height * 0.1, height * 0.14, 0))
    figures.person(sheet, PINE, x, y, height, figures.walking(time), hat,
                   0.62 if hat in ("scarf", "bun") else 0.35, flip=True)
    if laden:
        sheet.fill(PINE, oval(x + height * 0.11, y - height * 0.7, height * 0.12, height * 0.14))


def farewell(time):
    """He stops, turns, and waves; and Father looks round once more."""
    sheet = _morning(118, (208, 110 - time * 0.9), time)
    _far_tower(sheet, 266, 118, 54, (4.9 - time) * beacon.TURN * 0.7)
    _sand(sheet, BANK, time)
    x = float(np.interp(time, (0, 1.5), (128, 106)))
    turned = time > 2.1
    hop = 2.5 * pulse(time, 1.9, 2.1, 2.3)
    act = Act(time, ramp(time, 2.6, 3.2), keyed(time, (1.5, -8), (2, 0), (2.8, 7)),
              keyed(time, (1.2, np.sin(time * 5.2)), (1.6, 0.35)))
    sheet.fill(thin(PINE, 0.4), brush([(x + 6, 162), (x - 90, 182)], 6, 14, 12))
    _walker(sheet, 62 - time * 24, 160, 122, time * 0.5, "scarf", False)
    boy(sheet, x, 163 - hop, 88, act, PINE, PAPER, RED, flip=not turned)
    spruce(sheet, PINE, 4, 184, 210)
    land.grass(sheet, PINE, [(x + x * 7 % 9, 183) for x in range(20, 150, 5)], 20, -0.2, 2, time)
    for index in range(3):
        sky.gull(sheet, PINE, 150 + index * 19 + time * 7, 66 - index % 2 * 12 - time * 2.5,
                 11 - index * 2, -8, time + index)
    return reel.printed(sheet)
