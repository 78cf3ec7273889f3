"""The lantern room: Kesto against the turning lens, and her hand on the oil tap."""

import numpy as np
from printshop import fade, glow, inks, light, mix, sky, thin
from printshop.shapes import arc, box, brush, curve, cut, oval, toward
from studio import reel
from studio.motion import flutter, keyed, ramp

from . import kesto

INKS = ["#fcf1d0", "#f5c344", "#c97a24", "#7a3a1e", "#1e3d63", "#070d1b"]
PAPER, GOLD, BRASS, EMBER, NAVY, NIGHT = map(inks.solid, range(len(INKS)))

EYE = (186, 68)
LENS_RADIUS, LENS_HALF_HEIGHT, PANEL = 84, 72, 60  # a panel's width is in degrees
BURNER, TAP = (104, 84), (196, 130)


def against_the_lens(time):
    sheet = reel.blank(INKS)
    _glazing(sheet)
    with sheet.at(*EYE):
        _lens(sheet, 16 - time * 13)
    _pedestal(sheet)
    hand = keyed(time, (0.4, (32, 56)), (1.8, (49, 30)))
    with sheet.at(132, 78, 1.12):
        kesto.bust(sheet, NIGHT, BRASS, hand, bow=9 * ramp(time, 1.4, 2.8))
    _floor_shadow(sheet)
    return reel.printed(sheet)


def _glazing(sheet):
    sheet.flood(glow(EYE, 230, (0.3, mix(NAVY, BRASS, 0.25)), (0.55, NAVY), NIGHT))
    sky.stars(sheet, PAPER, (0, 0, 320, 110), 130, 2)
    for angle in range(0, 360, 30):
        light.beam(sheet, GOLD, EYE, angle, 220, 5, 0.55)
    bars = 170 + 190 * np.sin(np.radians(np.arange(-84, 85, 12)))
    for left, right in zip(bars, bars[2:]):
        sheet.line(NIGHT, 1.4, [(left, -4), (right, 136)], [(right, -4), (left, 136)])
    wall = curve("-5,140! 70,131 170,128 260,131 325,138! 325,190! -5,190!")
    sheet.fill(glow((186, 120), 170, EMBER, NIGHT), wall)
    sheet.line(BRASS, 0.9, wall)


def _on_barrel(degrees, level):
    """Where a point of the glass is seen, from its angle round the barrel and its level."""
    radius = LENS_RADIUS * np.sqrt(1 - 0.68 * np.clip(level / LENS_HALF_HEIGHT, -1, 1) ** 2)
    return np.column_stack([radius * np.sin(np.radians(np.clip(degrees, -90, 90))), level])


def _lens(sheet, turn):
    levels = np.linspace(-LENS_HALF_HEIGHT, LENS_HALF_HEIGHT, 40)
    for middle in np.arange(-2, 3) * PANEL + turn:
        edges = [_on_barrel(middle + side * PANEL / 2, levels * side) for side in (-1, 1)]
        with sheet.inside(np.vstack(edges)):
            _panel(sheet, middle)
        sheet.line(mix(BRASS, EMBER, 0.6), 2.4, *edges)
    light.halo(sheet, PAPER, *_on_barrel(turn, np.zeros(1))[0], 46, 1)


def _panel(sheet, middle):
    """A bull's-eye in its rings of prisms, dimmer as it turns away."""
    sheet.flood(BRASS)
    for radius in np.arange(86, 10, -8.0):
        far = min(1, radius / 130 + abs(middle) / 130)
        ring = oval(0, 0, radius)
        ring = _on_barrel(middle + np.degrees(ring[:, 0] / LENS_RADIUS), ring[:, 1])
        sheet.fill(fade((0, -radius), (0, radius), mix(GOLD, BRASS, far), mix(PAPER, GOLD, far),
                        mix(GOLD, BRASS, far)), ring)
        sheet.line(mix(GOLD, BRASS, min(1, far * 1.5)), 1.5, ring)
        for start in (0.1, 0.6):
            glint = ring[int(len(ring) * start):int(len(ring) * (start + 0.16))]
            sheet.fill(thin(PAPER, 1.1 - far), cut(glint * (1, 1 - 2.5 / radius), 1.6))


def _pedestal(sheet):
    sheet.fill(fade((130, 0), (242, 0), EMBER, GOLD, BRASS, EMBER), box(130, 137, 112, 6))
    sheet.fill(mix(EMBER, NIGHT, 0.7), "146,143 226,143 216,180 156,180")
    sheet.line(NIGHT, 3, "192,180 192,124")
    sheet.fill(NIGHT, oval(192, 128, 4.4), brush("192,128 189,102", 2.4, 3.4))


def _floor_shadow(sheet):
    sheet.fill(fade((0, 140), (0, 162), thin(NIGHT, 0), NIGHT), box(0, 140, 320, 40))


def tap(time):
    """Three, two: and the tap is shut."""
    shut = ramp(time, 1.35, 2.0)
    flame = 1 - ramp(time, 1.6, 2.9)
    sheet = reel.blank(INKS)
    _rings(sheet, flame)
    _burner(sheet, time, flame)
    angle = -104 + 62 * shut + np.sin(time * 19) * 0.35 * (1 - shut)
    _lever(sheet, angle, mix(EMBER, GOLD, flame))
    with sheet.at(*toward(TAP, angle, 42), 1.05, 32 * shut - 8):
        kesto.fist(sheet, NIGHT, mix(EMBER, GOLD, flame * 0.8))
    _floor_shadow(sheet)
    return reel.printed(sheet)


def _rings(sheet, flame):
    """The lens from within. Its light draws back towards the wick."""
    centre = (BURNER[0], BURNER[1] - 20)
    sheet.flood(NIGHT)
    for radius in np.arange(260, 20, -15.0):
        heat = max(0, 1 - radius / (40 + 290 * flame)) * (0.4 + 0.6 * flame)
        tone = keyed(heat, (-0.1, NIGHT), (0.3, EMBER), (0.6, BRASS), (0.95, GOLD))
        sheet.fill(glow(centre, radius, (1 - 15 / radius, mix(tone, EMBER, 0.3 * heat)),
                        mix(tone, GOLD, 0.45 * heat)), oval(*centre, radius))
        for start in (-50, 130):
            glint = oval(*centre, radius - 3, None, start + radius / 5, start + 50)
            sheet.fill(thin(PAPER, heat * 0.8), cut(glint, 2.2))


def _burner(sheet, time, flame):
    x, y = BURNER
    light.halo(sheet, PAPER, x, y - 20 * flame, 16 + 44 * flame, 0.8 * flame)
    spine = flutter((x, y), (0, -4 - 52 * flame), time * 1.3, 0.025 + 0.1 * (1 - flame))
    for tone, share in ((BRASS, 1.12), (GOLD, 1), (PAPER, 0.74)):
        widths = np.array([12, 19, 21, 19, 14, 7, 0]) * share * (0.45 + 0.55 * flame)
        sheet.fill(tone, brush((spine - BURNER) * share + BURNER, *widths))
    with sheet.at(x, y):
        sheet.line(thin(PAPER, 0.15 + 0.5 * flame), 0.8,
                   *(arc("19,8 24,-14 17,-48 14,-90") * (side, 1) for side in (-1, 1)))
        sheet.fill(NIGHT, box(-9, -1, 18, 9), box(-23, 7, 46, 4),
                   curve("-20,10! 20,10! 15,22 6,28! 6,36! 10,38! 10,54! -10,54! -10,38! -6,36! "
                         "-6,28! -15,22"))
        sheet.dots(mix(EMBER, GOLD, flame), [(across, 15, 1.2) for across in range(-14, 15, 4)])
    sheet.line(NIGHT, 8, [(x, TAP[1]), (330, TAP[1])], [(x, TAP[1]), (x, 180)])


def _lever(sheet, angle, rim):
    sheet.line(rim, 0.7, [(BURNER[0] + 11, TAP[1] - 3.6), (TAP[0] - 18, TAP[1] - 3.6)])
    with sheet.at(*TAP):
        sheet.fill(NIGHT, box(-18, -7, 36, 14), oval(0, 0, 12))
        with sheet.at(0, 0, angle=angle):
            sheet.fill(NIGHT, brush("0,0 66,0", 8, 5, 6, 8, 8), oval(67, 0, 5.4))
            sheet.line(rim, 0.8, oval(0, 0, 7.4), "-4,0 4,0")
