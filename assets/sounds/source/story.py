"""The sounds that mark the story: title cards, tutorial panels, the album and the lamp's pulse.

Each public function is the recipe of the clip of its name. Pitched sounds keep to D, E and A,
the theme's first notes, which belong to the key of every track.
"""

from audio.foley import BAR, BELL, CARD, CHIME, ENAMEL, FELT, FIRM, SOFT, WIRE, WOOD
from audio.pitch import hertz
from audio.room import TOWER

MONITOR_PITCH = hertz("A5")
MONITOR_PARTIALS = (1, 0.1, 0.04)


def title_impact(take):
    """The fog bell, heard from the foot of the stairs."""
    take.thump(0.002, hertz("D2"), 0.9, -10)
    take.strike(0.002, ENAMEL, hertz("D3"), -8, FELT)
    take.strike(0.006, BELL, hertz("D4"), 0, FIRM)
    take.strike(0.004, WIRE, hertz("D2"), -7, SOFT)
    return take.shot(3.6, TOWER)


def tutorial_impact(take):
    """A card laid on the desk, over two soft wooden notes."""
    take.rub(0, 0.07, (700, 3000), db=-17)
    take.strike(0.02, WOOD, 190, -9, FELT)
    take.strike(0.02, BAR, hertz("D4"), 0, SOFT, -0.15)
    take.strike(0.075, BAR, hertz("A4"), -5, SOFT, 0.15)
    return take.shot(0.7)


def album_card(take):
    """A photograph pressed into its corners. It speaks at once, for it is played in quick runs."""
    take.strike(0.002, CARD, 720, -3)
    take.thump(0.002, hertz("A2"), 0.28, -4)
    take.strike(0.004, WIRE._replace(ring=1.3), hertz("A3"), -4, SOFT)
    take.strike(0.006, CHIME._replace(ring=1.1), hertz("E5"), -13)
    return take.shot(1.5, TOWER)


def album_reveal(take):
    """Tissue is lifted from a picture, and a chord opens as the picture appears."""
    take.rub(0, 1.3, (1500, 5200), (0, 1, 0.8, 0.5, 0.25, 0), -17, grain=30)
    for index, note in enumerate(("D3", "A3", "E4", "A4", "D5", "E5")):
        take.strike(0.03 + index * 0.15, WIRE, hertz(note), -4 - index / 2, SOFT, index / 6 - 0.4)
    for note, pan in (("D4", -0.3), ("A4", 0.3)):
        take.tone(0.1, 2.9, (hertz(note),), (0, 0.9, 1, 0.6, 0), -14, (1, 0.3, 0.1), pan)
    take.strike(1.05, CHIME, hertz("A5"), -10, pan=0.3)
    take.strike(1.45, CHIME, hertz("E6"), -17, pan=-0.3)
    return take.shot(3.8, TOWER)


def album_line(take):
    """The frame turns red: a taut cable is struck, and its neighbour a semitone up beats on it."""
    take.thump(0.002, 62, 0.6, -5)
    take.strike(0.002, WIRE, hertz("A2"), 0, FIRM, -0.2)
    take.strike(0.02, WIRE, hertz("Bb3"), -6, FIRM, 0.3)
    take.rub(0, 0.6, (900, 2800), (0, 0.8, 1, 0.7, 0), -15, grain=90)
    take.tone(0, 1.9, (hertz("E5"), hertz("Eb5")), (0, 1, 0.7, 0.4, 0), -19, (1, 0.3))
    return take.shot(2.8, TOWER)


def heart_0(take):
    """A faltering beat: the second half comes late, the monitor sags, the next beat fails."""
    _beat(take, 0.002, 62, 0)
    _blip(take, (MONITOR_PITCH, MONITOR_PITCH * 0.94), -14)
    _beat(take, 0.43, 68, -8)
    _beat(take, 1.15, 56, -13)
    return take.shot(1.7)


def heart_1(take):
    """A living beat."""
    _beat(take, 0.002, 68, 0)
    _blip(take, (MONITOR_PITCH,), -11)
    _beat(take, 0.27, 84, -3)
    return take.shot(0.85)


def heart_2(take):
    """The flat tone, for as long as the flat trace is drawn."""
    take.tone(0, 2.8, (MONITOR_PITCH,), (0, *[1] * 60, *(step / 30 for step in range(30, -1, -1))),
              partials=MONITOR_PARTIALS)
    return take.shot(3.0)


def _beat(take, at, pitch, db):
    take.thump(at, pitch, 0.3, db)
    take.strike(at + 0.004, WOOD._replace(ring=0.16), pitch * 2.7, db - 5, FELT)


def _blip(take, glide, db):
    take.tone(0.01, 0.16, glide, (0, 1, 1, 1, 0.9, 0.7, 0.5, 0.25, 0), db, MONITOR_PARTIALS)
