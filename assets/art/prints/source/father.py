"""Father, lit again: the tower in nine pieces that fit over its silhouette in picture 10."""

import picture_10
from printshop import Sheet, figures, light, mix, station
from printshop.shapes import box, down_to, rough

FRAME = (120, 200)
# Where the tower breaks, from the foot up, as shares of its height.
BREAKS = (-0.02, 0.08, 0.17, 0.27, 0.37, 0.45, 0.53, 0.63, 0.725)
PIECES = len(BREAKS)


def piece(index):
    sheet = Sheet(*FRAME, picture_10.INKS, seed=10)
    paper, gold, red, steel, navy, night = sheet.inks
    x, y, height = FRAME[0] / 2, picture_10.FOOT[1], picture_10.HEIGHT
    lamp = (x, y - height * station.LAMP_LEVEL)
    is_lantern = index == PIECES - 1
    if is_lantern:
        for angle in (0, 180):
            light.beam(sheet, gold, lamp, angle, 59, 13, 1)
        light.halo(sheet, gold, *lamp, 36, 0.9)
    # Each piece reaches a little into the one above, so that no gap shows.
    roof = box(0, 0, *FRAME) if is_lantern else down_to(_crack(index + 1) - (0, 0.5), FRAME[1])
    with sheet.inside(roof), sheet.inside(down_to(_crack(index), 0)):
        station.tower(sheet, x, y, height,
                      station.Paint(paper, mix(steel, navy, 0.25), red, night, gold))
    if is_lantern:
        light.halo(sheet, paper, *lamp, 14, 1)
        figures.keeper(sheet, night, x + picture_10.KESTO_OFFSET,
                       y - height * station.GALLERY_LEVEL, 13, figures.waving(0), flip=True)
    return sheet.cutout()


def _crack(index):
    level = picture_10.FOOT[1] - picture_10.HEIGHT * BREAKS[index]
    tilt = 5 * (-1) ** index * (0 < index < PIECES - 1)
    return rough([(0, level - tilt), (FRAME[0], level + tilt)], 2.2 if tilt else 0, index, 5)
