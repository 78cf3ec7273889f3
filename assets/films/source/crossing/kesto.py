"""Kesto from close by, as a silhouette whose folds are picked out in a `seam` tone."""

import numpy as np
from printshop.shapes import arc, brush, curve, cut, oval

HEAD = curve("-9,4! -11,-8 -15,-18 -12,-29 -1,-34 9,-30 12,-23 12.5,-20.5! 11.8,-18.8 16.2,-12.4 "
             "13,-10.8! 13.6,-8.6! 12.2,-7.8! 13,-6.6! 11.9,-5.2 12,-2.4 8,-0.8 4,-1! 4,7!")
SCARF = curve("13.6,-26! 8,-34 -3,-36.5 -14,-31 -18,-19 -15,-8! -27,-7! -20,-3! -25,6! -13,-2! "
              "-6,-6 1,-19")
SCARF_FOLDS = ("12,-27 2,-20 -5,-8 -13,-5", "4,-32 -7,-23 -13,-9", "-5,-33 -13,-24 -15,-13")
COAT = curve("-10,-2! -20,8 -25,28 -21,52 -29,80 -36,120! 28,120! 22,80 16,54 21,32 15,14 5,2!")
COAT_FOLDS = ("-11,3 -2,8 8,7", "-20,52 -2,56 15,54", "-10,58 -15,80 -17,110", "5,58 8,80 8,110",
              "-15,14 -14,30 -4,44")
SHOULDER = np.array([-4, 16])

BACK_OF_HAND = curve("2,-15 16,-17 32,-11 44,-8! 46,12! 32,13 18,17 4,15")
SLEEVE = curve("40,-12! 50,-14! 90,-12 170,-4! 170,44! 90,28 50,19! 41,17!")
FINGERS = ((-10.5, 11), (-3, 12.6), (4.6, 11.6), (11.8, 9))  # the level and reach of each


def bust(sheet, ink, seam, hand, bow=0.0):
    """She faces right from the base of her neck; her head is bent by `bow` degrees."""
    sheet.fill(ink, COAT)
    elbow = (SHOULDER + hand) / 2 + (-7, 13)
    sheet.fill(ink, brush(arc([SHOULDER, elbow, hand]), 19, 15, 12, 8))
    with sheet.at(*hand, 0.27, -20, flip=True), sheet.at(-18, 0):
        _hand(sheet, ink, ink)
    sheet.fill(seam, *(cut(arc(fold), 0.7) for fold in COAT_FOLDS))
    with sheet.at(0, 0, angle=bow):
        sheet.fill(ink, HEAD)
        sheet.fill(ink, SCARF)
        sheet.fill(seam, *(cut(arc(fold), 0.8) for fold in SCARF_FOLDS),
                   cut(arc("6.4,-19 8.4,-18.2 10.4,-18.8"), 0.7))


def fist(sheet, ink, seam):
    """Her arm from the right, the hand closed round an upright handle at the origin."""
    _hand(sheet, ink, seam)
    sheet.fill(ink, SLEEVE)
    sheet.fill(seam, cut(arc("41,-11 43,3 42,16"), 1),
               *(cut(arc([(46, y), (50, y + 0.4), (55, y + 1)]), 0.6) for y in range(-9, 16, 4)))


def _hand(sheet, ink, seam):
    sheet.fill(ink, BACK_OF_HAND)
    for level, reach in FINGERS:
        sheet.line(ink, 7.6, [(-reach + 4, level), (10, level)])
        sheet.fill(seam, cut(arc([(1 - reach, 2.8), (-2, 3.8), (9, 3)]) + (0, level), 0.8))
    sheet.line(ink, 8, arc("24,-9 12,-18 -1,-19"))
    sheet.fill(seam, cut(arc("-4,-15.6 8,-14 17,-8"), 0.9),
               cut(oval(-1, -19, 2.6, 2, 90, 270), 0.6))
