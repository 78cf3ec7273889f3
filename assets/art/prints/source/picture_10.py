"""Twenty-Six Minutes: the tower is a hole in the stars, and the ferry slips by unseen."""

from printshop import Sheet, boats, fade, figures, land, light, mix, sea, sky, station, thin
from printshop.shapes import box

INKS = ["#ece7d3", "#f2bd55", "#cf4a35", "#58849f", "#1b3556", "#070d1b"]
FOOT, HEIGHT, HORIZON = (150, 160), 148, 150
KESTO_OFFSET = -14.5


def draw(scale=4):
    sheet = Sheet(300, 200, INKS, scale, seed=10)
    paper, _, _, steel, navy, night = sheet.inks
    sheet.flood(fade((0, 0), (0, HORIZON), mix(night, navy, 0.25), (0.6, mix(night, navy, 0.8)),
                     mix(navy, steel, 0.3)))
    sky.milky_way(sheet, steel, mix(steel, paper), "20,150 90,92 160,44 270,-10", 34, 3)
    sky.milky_way(sheet, thin(steel, 0.8), steel, "60,118 110,78 170,40 250,0", 15, 5)
    sky.stars(sheet, paper, (0, 0, 300, 146), 620, 6)
    land.fells(sheet, "-5,138 16,134 40,143 62,141 96,150", HORIZON + 1, mix(night, navy, 0.5))
    sheet.fill(navy, box(0, HORIZON, 300, 50))
    sea.swell(sheet, (0, HORIZON, 300, 52), mix(night, navy, 0.5), mix(navy, steel, 0.25),
              mix(navy, steel, 0.7), 12, 0.55, 4)
    _cutter(sheet)
    _ferry(sheet)
    _dark_tower(sheet)
    sea.wave(sheet, sea.crest(0, 300, 197, 56, 2.6, 2), 2.6, night, navy, steel)
    return sheet


def _ferry(sheet):
    _, _, red, steel, navy, night = sheet.inks
    sky.fog(sheet, mix(navy, steel, 0.7), 50, 169, 170, 28)
    boats.ferry(sheet, 56, 182, 70, night, mix(night, navy, 0.8), red)
    for seed, level in enumerate((183, 191, 200)):
        sea.wave(sheet, sea.crest(0, 300, level, 34 + seed * 8, 1.5 + seed * 0.6, seed + 7), 2.4,
                 night, navy, mix(navy, steel, 0.7), seed)


def _cutter(sheet):
    paper, gold, _, _, _, night = sheet.inks
    x, y, length = 240, 156, 52
    lamp = (x + boats.SEARCHLIGHT[0] * length, y + boats.SEARCHLIGHT[1] * length)
    light.beam(sheet, paper, lamp, -9, 110, 8, 1)
    sky.smoke(sheet, night, "234,143 229,137 216,134 196,133", 7)
    boats.cutter(sheet, x, y, length, night, gold)
    light.halo(sheet, paper, *lamp, 4, 1)
    sea.glitter(sheet, thin(paper, 0.7), 284, HORIZON + 1, 174, 20, 40, 1)


def _dark_tower(sheet):
    _, _, _, steel, navy, night = sheet.inks
    unlit = station.Paint(mix(night, navy, 0.3), night, mix(night, navy, 0.1), night,
                          mix(night, navy, 0.75))
    station.tower(sheet, *FOOT, HEIGHT, unlit)
    figures.keeper(sheet, night, FOOT[0] + KESTO_OFFSET, FOOT[1] - HEIGHT * station.GALLERY_LEVEL,
                   13,
                   flip=True)
    land.crag(sheet, "96,204 104,186 113,182 117,168 125,159 176,159 183,166 187,178 202,182 "
              "208,194 226,204", 204, night, mix(night, navy, 0.75), mix(navy, steel, 0.5), 13)
