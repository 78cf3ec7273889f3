"""Ice: under the northern lights Kesto has walked a long way out to look down through the frozen
strait. The goat has followed.
"""

import numpy as np
from scipy.spatial import Voronoi

from printshop import Sheet, animals, fade, figures, land, light, mix, sky, station, thin
from printshop.shapes import along, arc, box, brush, cut, oval, rough

INKS = ["#eef5e2", "#f6c760", "#7fe0b4", "#9a5fa8", "#1f6672", "#0b1a2e"]
HORIZON = 118
KESTO, GOAT, TOWER = (206, 166), (132, 146), (44, 117)


def draw(scale=4):
    sheet = Sheet(300, 200, INKS, scale, seed=7)
    _northern_lights(sheet)
    _ice(sheet)
    _walkers(sheet)
    return sheet


def _northern_lights(sheet):
    paper, gold, mint, violet, teal, night = sheet.inks
    sheet.flood(fade((0, 0), (0, HORIZON), night, (0.6, mix(night, teal, 0.45)), teal))
    sky.stars(sheet, paper, (0, 0, 300, 112), 260, 1)
    for seed, (hem, height) in enumerate((("-10,70 30,84 80,88 124,100 170,104", 34),
                                          ("70,94 130,80 176,86 214,70 190,54 226,42 310,46", 56),
                                          ("-10,24 40,44 96,50 128,36 112,20 150,2", 44))):
        with sheet.at(2, -height * 0.3):
            sky.aurora(sheet, violet, hem, height * 1.2, seed + 4)
        sky.aurora(sheet, mint, hem, height, seed)
        sky.aurora(sheet, thin(paper, 0.5), hem, height * 0.2, seed)
    land.fells(sheet, "190,118 222,112 244,115 270,107 305,113", HORIZON, mix(night, teal, 0.4), mint)
    land.fells(sheet, "28,118 36,114 50,114 58,118", HORIZON, night)
    lamp = (TOWER[0], TOWER[1] - 2 - 15 * station.LAMP_LEVEL)
    station.tower(sheet, TOWER[0], TOWER[1] - 2, 15, station.Paint(night, night, night, night, gold))
    light.beam(sheet, gold, lamp, 2, 120, 3, 1)
    light.halo(sheet, gold, *lamp, 6, 1)


def _on_ice(plan):
    return np.column_stack([150 + plan[:, 0] * 60 / plan[:, 1], HORIZON - 2 + 84 / plan[:, 1]])


def _ice(sheet):
    paper, _, mint, _, teal, night = sheet.inks
    sheet.mirror(HORIZON, 200 - HORIZON, 0.25)
    sheet.fill(fade((0, HORIZON), (0, 200), thin(mix(mint, paper), 0.85), (0.3, thin(mint, 0.5)),
                    thin(teal, 0.6)), box(0, HORIZON, 300, 90))
    random = np.random.default_rng(7)
    floes = Voronoi(random.uniform((-40, 0.2), (40, 16), (2300, 2)) * (1, 2))
    with sheet.inside(box(0, HORIZON + 1, 300, 90)):
        for region in floes.regions:
            plan = floes.vertices[region] / (1, 2)
            if not region or -1 in region or plan[:, 1].min() < 0.3:
                continue
            edge, near = _on_ice(plan[[*range(len(plan)), 0]]), 1 / plan[:, 1].mean()
            sheet.fill(thin(night if random.random() < 0.5 else paper, random.uniform(0, 0.2)), edge)
            sheet.line(thin(paper, 0.55), 0.12 + near * 0.4, rough(edge, near, len(region)))
    for seed in range(16):
        x, near = random.uniform(0, 300), random.random()
        sky.streak(sheet, thin(paper, 0.55), x, HORIZON + 3 + near ** 2 * 40, 50 + near * 50,
                   0.8 + near * 2, seed)
    for x, size, angle in ((4, 30, -22), (28, 24, 14), (48, 16, -8), (18, 17, 36), (68, 9, 24),
                           (292, 17, 12), (274, 10, -24)):
        with sheet.at(x, 204, size, angle):
            sheet.fill(night, "-0.5,0.4 -0.42,-0.8 0.05,-1.2 0.5,-0.75 0.55,0.4")
            sheet.fill(fade((0, -1.2), (0, 0.1), mint, teal), "0,0.4 0.05,-1.2 0.5,-0.75 0.55,0.4")
            sheet.line(paper, 0.025, "-0.42,-0.8 0.05,-1.2 0.5,-0.75")


def _walkers(sheet):
    paper, gold, _, _, teal, night = sheet.inks
    trail = along(arc([TOWER, (88, 126), (92, 135), (140, 149), (176, 157), KESTO]), 70)
    sheet.fill(teal, *(oval(x, y + index % 2 * (y - HORIZON) / 40, (y - HORIZON) / 45,
                            (y - HORIZON) / 120) for index, (x, y) in enumerate(trail)))
    x, y = KESTO
    # Black ice, swept clear of snow, with nothing under it.
    sheet.fill(thin(night, 0.8), *(cut([(x - 16 + abs(row) * 7, y + 5 + row * 2.2),
                                        (x + 58 - row * row * 3, y + 5 + row * 2.2)], 4.4)
                                   for row in range(-3, 4)))
    with sheet.at(x + 12, y + 1):
        for radius in (26, 17, 9):
            sheet.fill(thin(gold, 0.33), oval(0, 0, radius, radius * 0.22))
    sheet.fill(thin(night, 0.7), brush([(x, y), (x - 34, y + 3)], 3, 4, 1))
    peering = figures.pose("15,-77 0,-50  8,-60 10,-46  26,-62 40,-56  -3,-26 -7,0  6,-26 5,0")
    figures.lantern(sheet, night, gold, x + 11.2, y - 15.6, 7)
    figures.keeper(sheet, night, x, y, 28, peering, wind=0.5)
    sheet.fill(thin(night, 0.35), oval(GOAT[0], GOAT[1], 8, 0.9))
    animals.goat(sheet, night, night, *GOAT, 13, time=0.2)
