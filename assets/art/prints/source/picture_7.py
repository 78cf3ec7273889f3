"""Ice: under the northern lights Kesto has walked a long way out to look down through the frozen
strait. The goat has followed.
"""

import numpy as np
from scipy.spatial import Voronoi

from printshop import Sheet, animals, fade, figures, land, light, mix, sky, station, thin
from printshop.shapes import along, arc, box, brush, down_to, oval, rough

INKS = ["#eef5e2", "#f6c760", "#7fe0b4", "#9a5fa8", "#1f6672", "#0b1a2e"]
HORIZON = 118
CURTAINS = [("130,106 190,98 240,100 280,88 340,90", 30),
            ("20,98 90,84 150,88 206,78 216,66 192,54 226,42 290,48 370,30", 74),
            ("-70,30 -10,46 44,60 104,54 130,38 112,24 150,8 220,0", 62)]
SLABS = [(2, 36, 14), (26, 27, 32), (14, 18, -16), (52, 17, 20), (70, 10, 40), (40, 11, -10),
         (298, 20, -20), (278, 11, -34)]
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
    for seed, (hem, height) in enumerate(CURTAINS):
        sky.aurora(sheet, mint, hem, height, seed, fringe=violet)
        sky.aurora(sheet, thin(paper, 0.55), hem, height * 0.16, seed, fringe=mint)
    land.fells(sheet, "190,118 222,112 244,115 270,107 305,113", HORIZON, mix(night, teal, 0.4),
               mint)
    land.fells(sheet, "28,118 36,114 50,114 58,118", HORIZON, night)
    lamp = (TOWER[0], TOWER[1] - 2 - 15 * station.LAMP_LEVEL)
    station.tower(sheet, TOWER[0], TOWER[1] - 2, 15,
                  station.Paint(night, night, night, night, gold))
    light.beam(sheet, gold, lamp, 2, 120, 3, 1)
    light.halo(sheet, gold, *lamp, 6, 1)


def _on_ice(plan):
    return np.column_stack([150 + plan[:, 0] * 60 / plan[:, 1], HORIZON - 2 + 84 / plan[:, 1]])


def _ice(sheet):
    paper, _, mint, _, teal, night = sheet.inks
    sheet.mirror(HORIZON, 200 - HORIZON, 0.25)
    sheet.fill(fade((0, HORIZON), (0, 200), thin(mix(mint, paper, 0.3), 0.85),
                    (0.4, thin(mix(mint, teal, 0.45), 0.6)), thin(mix(teal, night, 0.55), 0.9)),
               box(0, HORIZON, 300, 90))
    random = np.random.default_rng(7)
    floes = Voronoi(random.uniform((-40, 0.2), (40, 16), (2300, 2)) * (1, 2))
    with sheet.inside(box(0, HORIZON + 1, 300, 90)):
        for region in floes.regions:
            plan = floes.vertices[region] / (1, 2)
            if not region or -1 in region or plan[:, 1].min() < 0.3:
                continue
            edge, near = _on_ice(plan[[*range(len(plan)), 0]]), 1 / plan[:, 1].mean()
            sheet.fill(thin(teal if random.random() < 0.6 else mint, random.random() * 0.3), edge)
            sheet.line(thin(mint, 0.8), 0.14 + near * 0.45, rough(edge, near * 1.6))
    for seed in range(16):
        x, near = random.uniform(0, 300), random.random()
        sky.streak(sheet, thin(paper, 0.55), x, HORIZON + 3 + near ** 2 * 40, 50 + near * 50,
                   0.8 + near * 2, seed)
    for x, size, angle in SLABS:
        with sheet.at(x, 204, size, angle):
            _slab(sheet, x)


def _slab(sheet, seed):
    """A plate of ice that the pressure has stood on its edge."""
    paper, _, mint, _, teal, night = sheet.inks
    top = rough("-0.7,-0.2 -0.3,-0.62 0.12,-1.3 0.42,-0.5", 0.04, seed, 2)
    sheet.fill(mint, down_to(top + (0.1, -0.04), 0.5))
    with sheet.inside(down_to(top, 0.5)):
        sheet.flood(fade((0.2, -1.2), (0, -0.2), teal, night))
        sheet.line(thin(mint, 0.4), 0.015, rough("0.1,-1.1 -0.1,-0.6 0.2,-0.2", 0.08, seed))
    sheet.line(paper, 0.02, top + (0.1, -0.04))


def _walkers(sheet):
    paper, gold, _, _, teal, night = sheet.inks
    trail = along(arc([TOWER, (88, 126), (92, 135), (140, 149), (176, 157), KESTO]), 70)
    sheet.fill(teal, *(oval(x, y + index % 2 * (y - HORIZON) / 40, (y - HORIZON) / 45,
                            (y - HORIZON) / 120) for index, (x, y) in enumerate(trail)))
    x, y = KESTO
    for radius in (46, 34, 23, 13):
        sheet.fill(thin(gold if radius > 13 else paper, 0.3),
                   oval(x + 11, y + 1, radius, radius * 0.22))
    sheet.fill(thin(night, 0.7), brush([(x + 2, y), (x - 40, y + 5)], 2, 4, 5, 1))
    light.halo(sheet, paper, x + 8, y - 12, 26, 0.5)
    peering = figures.pose("15,-77 0,-50  8,-60 10,-46  26,-62 40,-56  -3,-26 -7,0  6,-26 5,0")
    figures.lantern(sheet, night, gold, x + 11.2, y - 15.6, 7)
    figures.keeper(sheet, night, x, y, 28, peering, wind=0.5)
    sheet.fill(thin(night, 0.35), oval(GOAT[0], GOAT[1], 8, 0.9))
    animals.goat(sheet, night, night, *GOAT, 13, time=0.2)
