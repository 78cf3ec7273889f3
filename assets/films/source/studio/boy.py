"""Sprat, drawn for close-ups. He faces right and is 100 high, with his feet on the origin."""

from typing import NamedTuple

import numpy as np
from printshop import mix
from printshop.shapes import arc, brush, curve, oval, toward

from .motion import flutter

HEAD = curve("-10,-2 -7,-10 2,-11 9,-6 10.3,-1.6 10.2,0.6 12.6,3.6 10.6,5.1! 11,6.5! 8.6,7.3! "
             "10.2,8.6 8.4,11.6 2,12! 2,17! -5,17! -6,9")
HAT = curve("-11.6,2! -11.6,-8 -4,-15.4 5,-14.2 11,-5.6! 0,-3.4")
COAT = curve("-5,-68! -11,-61 -13,-46 -17,-26! 0,-23.6 15,-26! 12,-44 10,-60 5,-68!")
BOOT = curve("-4.6,0! -4.8,-14! 4.8,-14! 4.4,-6 10,-3.8 10.6,0!")
MITTEN = curve("0,-3.2! 2,-4! 3.4,-8 6,-8.4 6,-4.4! 10.6,-3.6 12.6,0.4 9.6,4.4 3,4.2 0,3.2!")
SHOULDER = np.array([1, -60])


class Act(NamedTuple):
    time: float
    wave: float = 0.0  # how far his arm is raised
    gaze: float = 0.0  # degrees above the level
    stride: float = 0.0  # from -1 to 1, the swing of his near leg


def boy(sheet, x, y, height, act, ink, rim, red, flip=False):
    """A silhouette with a `rim` of light on the side that he faces."""
    with sheet.at(x, y, height / 100, np.sin(act.time * 6.5) * act.wave * 1.1, flip):
        with sheet.at(1.0, -0.5):
            _figure(sheet, act, rim, rim, rim)
        _figure(sheet, act, ink, mix(ink, rim, 0.4), red)


def mitten(sheet, tone, wrist, angle, size=1.0):
    with sheet.at(*wrist, size, angle):
        sheet.fill(tone, MITTEN)


def _figure(sheet, act, ink, seam, red):
    for swing in (-act.stride, act.stride):
        foot = np.array([swing * 13, 0])
        sheet.fill(ink, brush([(swing * 3, -30), foot - (0, 10)], 10, 7), BOOT + foot)
    sheet.fill(ink, COAT)
    sheet.dots(seam, [(7.5 + row * 0.9, -54 + row * 8, 1) for row in range(3)])
    sheet.line(seam, 0.6, arc("-9,-37 -4,-36 1,-37"), arc("-15,-29 0,-26.6 13.6,-29"))
    swing = np.sin(act.time * 6.5) * act.wave
    _arm(sheet, ink, seam, red, 84 - act.stride * 22 - act.wave * 102 + swing * 6,
         70 - act.stride * 26 - act.wave * 118 + swing * 20)
    _head(sheet, act, ink, seam)
    sheet.fill(red, brush(flutter((-5, -66), (-22, 9), act.time, 0.1), 4.4, 5, 6))
    sheet.fill(red, curve("-7.6,-70.6 0,-69 7,-69.6 7.6,-64.6 0,-63 -8.4,-65.4"))


def _head(sheet, act, ink, seam):
    with sheet.at(0, -68, angle=-act.gaze), sheet.at(1, -14):
        sheet.fill(ink, HEAD)
        sheet.fill(ink, HAT, oval(-6, -17.6, 4.2))
        with sheet.inside(HAT):
            sheet.line(seam, 0.8, [(x, -5.6 - x * 0.3 + x % 4 * 0.9) for x in range(-12, 13, 2)],
                       arc("-12,-6 0,-10.4 10,-12.4"))


def _arm(sheet, ink, seam, red, upper, lower):
    elbow = toward(SHOULDER, upper, 17)
    wrist = toward(elbow, lower, 14)
    mitten(sheet, red, toward(wrist, lower, -1), lower)
    sheet.fill(ink, brush(arc([SHOULDER, elbow, wrist]), 10, 8.4, 7))
    sheet.line(seam, 0.7, [toward(toward(wrist, lower, -2), lower + side, 3) for side in (-90, 90)])
