"""The signal desk's own noises: bakelite, brass and enamelled steel in a small room.

Each public function is the recipe of the clip of its name, timed to the motion it goes with.
"""

import numpy as np

from audio.foley import (BAKELITE, BRASS, CARD, CHIME, ENAMEL, FIRM, HARD, SOFT, STEEL, WIRE,
                         WOOD)
from audio.pitch import hertz
from audio.room import TOWER


def click(take):
    """A push button: the spring gives, and the cap meets its seat."""
    take.strike(0.001, STEEL, 2300, -9, HARD)
    take.strike(0.013, BAKELITE, 980)
    take.strike(0.013, WOOD, 310, -9, SOFT)
    return take.shot(0.2)


def flap_loop(take):
    """Seven drums across the board, each dropping cards at a rate of its own."""
    seconds = 2.4
    for pan in np.linspace(-0.7, 0.7, 7):
        pitch, db = take.vary(1150, 380), take.vary(0, 3)
        cards = take.chance.integers(24, 36)
        for at in (np.arange(cards) + take.chance.random()) * seconds / cards:
            take.strike(take.vary(at, 0.004), CARD, pitch, take.vary(db, 2), HARD, pan)
            take.strike(at + 0.007, BAKELITE, pitch * 0.42, take.vary(db - 8, 2), FIRM, pan)
    return take.loop(seconds)


def plug(take):
    """The tip finds the socket, slides past the contact spring and seats."""
    seated = 0.3
    take.strike(0.002, BRASS, 2150, -15, HARD)
    take.rub(0.04, seated - 0.03, (1400, 4200), (0, 0.5, 0.7, 1, 0), -17, grain=170)
    take.strike(seated - 0.035, STEEL, 1900, -12, HARD)
    take.strike(seated, BAKELITE, 620)
    take.strike(seated + 0.002, BRASS, 1480, -10, HARD)
    take.thump(seated, 150, 0.11, -10)
    return take.shot(0.58)


def unplug(take):
    """The plug pops out, the spring snaps back and the cord trails away."""
    take.strike(0.001, STEEL, 1650, -7, HARD)
    take.tone(0.004, 0.06, (330, 560, 700), (0, 1, 0.8, 0.55, 0.35, 0.2, 0.1, 0), -2, (1, 0.25))
    take.strike(0.03, BRASS, 2480, -13, HARD)
    take.rub(0.02, 0.22, (1100, 3600), (0, 1, 0.6, 0.4, 0.2, 0), -16, grain=130)
    take.strike(0.17, BAKELITE, 760, -21, SOFT)
    return take.shot(0.42)


def solved(take):
    """Relays close along the board, and chimes ring the theme's first notes."""
    for pan in np.linspace(-0.7, 0.7, 15):
        at = take.vary(0.45 + pan * 0.6, 0.02)
        take.strike(at, BAKELITE, 900 + pan * 300, take.vary(-11, 2), pan=pan)
    for at, note, db, pan in ((0.02, "A4", -5, -0.4), (0.29, "D5", -5, -0.15),
                              (0.44, "E5", -4, 0.15), (0.74, "A5", -1, 0.35),
                              (0.77, "D6", -12, 0.5)):
        take.strike(at, CHIME, hertz(note), db, HARD, pan)
    for at, note in ((0.72, "D3"), (0.75, "A3"), (0.78, "E4")):
        take.strike(at, WIRE, hertz(note), -13, FIRM)
    return take.shot(3.2, TOWER)


def wheel_step(take):
    """The pawl rides over a tooth and drops into the next."""
    take.strike(0.001, STEEL, 1750, -10, HARD)
    take.strike(0.017, STEEL, 2050, -13, HARD)
    take.strike(0.04, STEEL, 1320, 0, HARD)
    take.strike(0.04, WOOD, 520, -5)
    return take.shot(0.22)


def wheel_knock(take):
    """The wheel meets its stop, and rebounds."""
    take.strike(0.001, WOOD, 215, 0, SOFT)
    take.thump(0.001, 120, 0.12, -7)
    take.strike(0.085, WOOD, 240, -11, SOFT)
    return take.shot(0.32)


def lid_open(take):
    """The catch lets go; the lid gathers speed on its rollers and lands."""
    landed = 0.5
    take.strike(0.002, BRASS, 1240, -13)
    take.rub(0, landed + 0.02, (260, 1900), (0, 0.25, 0.3, 0.35, 0.45, 0.55, 0.7, 0.85, 1, 0), -7,
             grain=70)
    for travelled in np.linspace(0.1, 0.9, 6):  # the moments at which ease-in-expo gets there
        take.strike(landed * (1 + np.log2(travelled) / 10), STEEL, 900, -22 + 8 * travelled)
    take.strike(landed, ENAMEL, 196, 0, SOFT)
    take.thump(landed, 98, 0.18, -9)
    take.strike(landed + 0.055, STEEL, 1120, -18)
    return take.shot(0.95)


def lid_close(take):
    """The lid shoots forward, slows on its cushion, and the catch takes it."""
    settled = 0.28
    take.strike(0.001, ENAMEL, 147, -3, SOFT)
    take.rub(0, settled + 0.04, (220, 2200), (0, 1, 0.9, 0.75, 0.6, 0.5, 0.4, 0.3, 0.2, 0), -3,
             grain=85)
    for travelled in np.linspace(0.3, 0.93, 6):  # likewise for ease-out-expo
        take.strike(-0.05 * np.log2(1 - travelled), STEEL, 820, -10 - 10 * travelled)
    take.strike(settled, WOOD, 170, -5, SOFT)
    take.thump(settled, 84, 0.16, -9)
    take.strike(settled + 0.015, BRASS, 1050, -10)
    return take.shot(0.7)


def printer(take):
    """Two passes of the print head over a stepping motor, then the paper is cut."""
    take.tone(0, 0.43, (150, 186, 186, 186, 160), (0, 1, 1, 1, 0.7, 1, 1, 1, 0), -17,
              (0.6, 1, 0.7, 0.5, 0.4, 0.25, 0.15))
    for start, direction in ((0.015, 1), (0.23, -1)):
        for needle in range(14):
            pan = direction * (needle - 7) / 30
            take.strike(start + needle / 84, STEEL, 1400, take.vary(-7, 2.5), HARD, pan)
        take.strike(start + 0.18, BAKELITE, 540, -4)
    take.rub(0.39, 0.08, (1800, 5600), db=-9, grain=260)
    return take.shot(0.5)


def reverse_hint(take):
    """A ticket flicks up, and a small chime draws the eye to it."""
    take.rub(0, 0.2, (1300, 4800), (0, 0.5, 0.8, 1, 0), -8, grain=110)
    take.strike(0.16, CARD, 850, -3)
    take.strike(0.17, CHIME._replace(ring=0.7), hertz("E6"), -10)
    take.strike(0.26, CHIME._replace(ring=0.8), hertz("A5"), -8)
    return take.shot(0.9)
