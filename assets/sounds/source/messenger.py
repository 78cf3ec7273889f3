"""Typing and bubbles. Every speaker has a machine of their own, and a hand of their own on it.

Each public function is the recipe of the clip of its name. A rhythm is written a character to
a step: X a firm key, x a light one, _ the space bar, and a full stop for a hesitation.
"""

from audio.foley import BAKELITE, BAR, BRASS, CARD, FELT, HARD, SOFT, STEEL, WOOD
from audio.pitch import hertz

KEY_LEVELS = {"X": 0, "x": -4}
BUBBLE_SWELL = (0, 1, 0.8, 0.6, 0.45, 0.3, 0.2, 0.1, 0)


def typing(take):
    """The narration: a manual typewriter."""
    def key(at, db):
        take.strike(at, BAKELITE, take.vary(480, 40), db - 11, SOFT)
        take.strike(at + 0.016, CARD, take.vary(1350, 150), db, HARD, take.vary(0, 0.25))
        take.strike(at + 0.016, WOOD, 290, db - 7)
        take.strike(at + 0.045, STEEL, 2250, db - 16, HARD)
    return _type(take, "XxxXx_Xxx_XxXxxx_Xx_XxxXx_", 0.082, key)


def voice_0(take):
    """The player: soft, low keys, close by."""
    def key(at, db):
        take.strike(at, BAKELITE, take.vary(560, 60), db, SOFT, 0.2)
        take.strike(at, BAR._replace(ring=0.09), hertz("D4"), db - 7, SOFT, 0.2)
    return _type(take, "Xxx_XxXx_xXx_Xxxx_", 0.088, key)


def voice_1(take):
    """Ines: quick and bright."""
    def key(at, db):
        note = take.chance.choice(("A5", "A5", "G5", "D6"))
        take.strike(at, BAKELITE, take.vary(1300, 130), db, HARD, -0.2)
        take.strike(at, BAR._replace(ring=0.07), hertz(note), db - 6, pan=-0.2)
    return _type(take, "XxxXxx_XxxxXx_Xxx_XxXxxxX_", 0.058, key)


def voice_2(take):
    """The service's notices: a teleprinter, which never hesitates."""
    def key(at, db):
        take.strike(at, STEEL, 1550, db, HARD)
        take.tone(at, 0.04, (hertz("E5"),), (0, 1, 1, 1, 0), db - 12, (1, 0, 0.25, 0, 0.08))
    return _type(take, "Xxxx" * 6, 0.055, key, looseness=0)


def voice_3(take):
    """Tomas: a brass telegraph key, with a radio operator's swing."""
    return _type(take, "X.xxX.x.xX.X.xxx.X.x.", 0.075, _telegraph(take, hertz("A4"), 0.05))


def voice_4(take):
    """The desk: a few of its cards falling, and the ring of its case."""
    def key(at, db):
        take.strike(at, CARD, take.vary(900, 140), db, pan=take.vary(0, 0.4))
        take.strike(at + 0.02, CARD, take.vary(1250, 140), db - 8)
        take.strike(at, BRASS._replace(ring=0.45), hertz("D5"), db - 15, SOFT)
    return _type(take, "XxxxXxx.XxxXxxx.", 0.1, key, looseness=0.05)


def voice_5(take):
    """Tomas, slowly: the same key, a lower note, each stroke weighed."""
    return _type(take, "X.x..X.x.x..X..", 0.135, _telegraph(take, hertz("D4"), 0.11))


def pop_0(take):
    """The player's bubble goes out: it rises."""
    take.tone(0, 0.08, (400, 640, 780), BUBBLE_SWELL, 0, (1, 0.12), 0.2)
    take.strike(0.001, CARD, 1100, -13, pan=0.2)
    return take.shot(0.25)


def pop_1(take):
    """Ines's bubble comes in: two quick, bright taps."""
    for at, note, db in ((0.001, "A5", -3), (0.06, "D6", 0)):
        take.strike(at, BAR._replace(ring=0.16), hertz(note), db, pan=-0.2)
    take.strike(0.001, CARD, 1400, -12, pan=-0.2)
    return take.shot(0.32)


def pop_2(take):
    """Anyone else's: round and low, like a capsule out of a tube."""
    take.tone(0, 0.11, (520, 370, 330, 330), BUBBLE_SWELL, 0, (1, 0.3, 0.08), -0.2)
    take.strike(0.001, WOOD, 440, -7, SOFT, -0.2)
    return take.shot(0.3)


def _telegraph(take, pitch, held):
    def key(at, db):
        take.strike(at, BRASS._replace(ring=0.06), pitch * 2, db)
        take.tone(at, held, (pitch,), (0, 1, 1, 0.9, 0.7, 0), db - 7, (1, 0.2), -0.2)
        take.strike(at + held, WOOD, pitch * 1.3, db - 11)
    return key


def _type(take, rhythm, step, key, looseness=0.16):
    """A loop of the rhythm, calling `key(at, db)` for each key; `looseness` is in steps."""
    for index, mark in enumerate(rhythm):
        at = take.vary(index + looseness, looseness) * step + 0.003
        if mark in KEY_LEVELS:
            key(at, take.vary(KEY_LEVELS[mark], 10 * looseness))
        elif mark == "_":
            take.strike(at, WOOD, 205, -8, FELT)
    return take.loop(len(rhythm) * step)
