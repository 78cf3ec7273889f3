"""Draughts: from the gallery, Kesto's signal lamp and Dorn's answer each other across a strait
that the starlight has ruled into a board.
"""

import numpy as np

from printshop import Sheet, fade, figures, land, light, mix, sea, sky, station, thin
from printshop.shapes import arc, box, brush, curve, cut, oval

INKS = ["#f4eedb", "#f4c156", "#8ea6d6", "#2f4699", "#0e143a"]
HORIZON = 66
HIS_LAMP, HER_LAMP = (239, 61.5), (84, 117)
PALE_MEN = [(-1, 1), (0, 2), (-2, 2), (1, 1), (0, 0)]
DARK_MEN = [(2, 4), (3, 3), (0, 6), (3, 5), (2, 6), (-1, 5)]


def draw(scale=4):
    sheet = Sheet(300, 200, INKS, scale, seed=6)
    _night(sheet)
    _board(sheet)
    _men(sheet)
    _lamps(sheet)
    _gallery(sheet)
    return sheet


def _on_water(file, rank):
    """Where a point of the board lies in the picture."""
    across, away = file * 0.96 + rank * 0.26, 4.3 + rank * 0.96 - file * 0.26
    return np.stack([150 + across * 190 / away, HORIZON - 14 + 500 / away], -1)


def _night(sheet):
    paper, gold, pale, blue, night = sheet.inks
    sheet.flood(fade((0, 0), (0, HORIZON), night, (0.6, blue), mix(blue, pale, 0.6)))
    sky.stars(sheet, paper, (0, 0, 300, 58), 260, 8)
    light.ringed_halo(sheet, pale, 166, 24, 24, 0.12, 3)
    sheet.fill(paper, cut(oval(166, 24, 7, None, -60, 150), 3.6))
    sky.milky_way(sheet, thin(pale, 0.45), pale, "30,60 70,26 130,-6", 17, 2)
    land.fells(sheet, "60,66 100,56 126,60 160,50 196,58 230,44 262,52 284,42 305,48", HORIZON + 1,
               mix(blue, night, 0.3), pale, 3)
    land.fells(sheet, "250,67 272,61 305,55", HORIZON + 2, night, seed=2)
    for x, y, width in ((272, 64, 10), (289, 62, 12)):
        station.house(sheet, x, y, width, station.Paint(blue, night, night, night, gold))
    sheet.fill(fade((0, HORIZON), (0, 200), blue, (0.5, mix(blue, night, 0.55)), night),
               box(0, HORIZON + 1, 300, 140))
    sheet.line(night, 0.9, "234,69.4 305,68", *([(x, 69), (x, 72.4)] for x in range(236, 300, 4)))
    sheet.fill(night, "256,69 270,66 305,62 305,74")
    sea.ripples(sheet, thin(pale, 0.5), (0, HORIZON + 1, 300, 134), 190, 0.6, 2)


def _board(sheet):
    """The light squares are nothing but ripples, and dissolve towards the board's edges."""
    paper, _, pale, _, _ = sheet.inks
    random = np.random.default_rng(6)
    for file in range(-9, 8):
        for rank in range(-2, 16):
            if (file + rank) % 2 == 0 or rank - file * 0.27 < -1.9:
                continue
            strength = np.clip(1.35 - np.hypot(file - 1, (rank - 3) * 0.8) / 8, 0, 1)
            square = _on_water(file + np.array([0, 1, 1, 0]), rank + np.array([0, 0, 1, 1]))
            sheet.fill(thin(pale, 0.4 * strength), square)
            sheet.fill(thin(mix(pale, paper, 0.3), strength), *_hatching(square, random))


def _hatching(square, random):
    """Level strokes from edge to edge of a square."""
    following = np.roll(square, -1, 0)
    pitch = 0.9 + (square[0, 1] - HORIZON) / 70
    for y in np.arange(square[:, 1].min() + 0.3, square[:, 1].max(), pitch):
        share = (y - square[:, 1]) / (following[:, 1] - square[:, 1])
        ends = (square[:, 0] + share * (following[:, 0] - square[:, 0]))[(share >= 0) & (share < 1)]
        run = np.linspace(ends.min() - random.random() * 3, ends.max() + random.random() * 3, 14)
        yield cut(np.column_stack([run, y + np.sin(run / 4 + y / 3) * pitch * 0.3]), pitch * 0.6)


def _men(sheet):
    """The game stands as it did that night."""
    paper, gold, pale, _, night = sheet.inks
    for men, top, side in ((DARK_MEN, gold, mix(gold, night)), (PALE_MEN, paper, pale)):
        for file, rank in men:
            turn = np.linspace(0, 2 * np.pi, 40)
            rim = _on_water(file + 0.5 + np.cos(turn) * 0.3, rank + 0.5 + np.sin(turn) * 0.3)
            lift = np.array([0, -np.ptp(rim[:, 0]) * 0.11])
            sheet.fill(thin(night, 0.6), rim - lift * 0.7)
            sheet.fill(side, rim, rim + lift / 2)
            sheet.fill(top, rim + lift)
            sheet.line(side, 0.35, (rim + rim.mean(0) * 0.6) / 1.6 + lift)


def _lamps(sheet):
    paper, gold, _, _, night = sheet.inks
    light.beam(sheet, gold, HER_LAMP, -19.7, 115, 5.5, 1)
    light.beam(sheet, gold, HIS_LAMP, 160.3, 52, 4, 0.9)
    light.halo(sheet, gold, *HIS_LAMP, 15, 1)
    figures.person(sheet, night, 244, 69, 11, figures.HOLDING_OUT, flip=True)
    sheet.dots(paper, [(*HIS_LAMP, 1.5)])
    sea.glitter(sheet, gold, HIS_LAMP[0], 70, 98, 7, 40, 3)
    light.halo(sheet, gold, *HER_LAMP, 34, 0.8)


def _gallery(sheet):
    paper, gold, pale, blue, night = sheet.inks
    light.halo(sheet, pale, 30, 120, 80, 0.55)
    sheet.fill(fade((0, 0), (16, 0), paper, gold), box(0, 28, 16, 110))
    sheet.line(night, 1.3, "16,28 0,64 16,100 0,136", "0,28 16,64 0,100 16,136", "16,28 16,138")
    sheet.fill(night, curve("-2,-2! 6,10 16,22 23,26! 22,31! -2,29!"), box(-2, 136, 21, 70))
    sheet.fill(night, curve("-2,180! 50,180 96,188 112,204! -2,204!"))
    rail = arc("18,140 56,141 92,149 112,166 108,190")
    sheet.line(mix(gold, blue, 0.3), 1.8, rail - (0, 0.6))
    sheet.line(night, 1.8, rail)
    sheet.line(night, 1.0, rail + (0, 19), *([post, post + (0, 42)] for post in rail[2::3]))
    signalling = figures.pose("5,-82 -1,-50  12,-65 26,-68  14,-63 29,-72  -4,-26 -8,0  4,-26 5,0")
    figures.keeper(sheet, fade((0, -100), (0, -40), gold, thin(gold, 0)), 46.8, 185.6, 92,
                   signalling, wind=0.15)
    figures.keeper(sheet, night, 46, 186, 92, signalling, wind=0.15)
    sheet.line(blue, 0.6, arc("38,134 46,135.4 54,134"), arc("42,137 39,152 36,166"),
               arc("50,137 51,152 52,168"), arc("53,98 48,100 45,107"))
    with sheet.at(*HER_LAMP, angle=-19):
        sheet.fill(night, "-13,-4 -9,-6 0,-6.6 0,6.6 -9,6 -13,4", box(-8, -9, 4, 4))
        sheet.fill(paper, oval(0, 0, 2, 6))
        sheet.line(night, 0.5, *([(-2, y), (2, y)] for y in (-3, 0, 3)))
    sheet.fill(night, brush("78,122 78,145", 1.8, 2.4))
