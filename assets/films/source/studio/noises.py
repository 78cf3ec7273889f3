"""The sounds that the films are laid from. Each function returns a clip at any level, and `mixed`
balances them by loudness.
"""

import numpy as np
from audio import dsp, meter, orchestra
from audio.foley import BELL, BRASS, FELT, SOFT, STEEL, WOOD, Take
from audio.pitch import hertz
from audio.room import CABIN, TOWER, Room
from audio.score import Score

OPEN_WATER = Room(decay=1.4, delay=0.04, level=-12)


def mixed(*layers):
    """Each layer is (clip, when it starts, dB of its loudest moment against the others')."""
    track = dsp.silence(0)
    for clip, start, level in layers:
        track = dsp.overlay(track, clip * dsp.gain(level - 24 - meter.momentary(clip)), start)
    return track


def ridden(clip, *keys):
    """The clip under a fader that moves through (time, dB) keys."""
    levels = np.interp(np.arange(len(clip)) / dsp.RATE, *zip(*keys))
    return clip * dsp.gain(levels)[:, None]


def notes(instrument, tempo, bars):
    """A few bars of 4/4 for one player."""
    tempos = " | ".join([str(tempo)] * (bars.count("|") + 1))
    return orchestra.record(Score(f"part solo {instrument} 0 0\n\ntempo {tempos}\nsolo {bars}"))


def sea(seconds):
    take = Take("sea")
    for pan in (-0.8, 0.8):
        take.rub(0, seconds + 4, (90, 520), (1, 1), -9, pan=pan)
    for index, start in enumerate(np.arange(0, seconds + 2, 2.3)):
        at, pan = take.vary(start, 0.5), take.vary(0.45 * (-1) ** index, 0.25)
        take.rub(at, 4.6, (160, 1100), (0, 0.7, 1, 0.6, 0.3, 0), take.vary(-2, 3), pan=pan)
        take.rub(at + 1.2, 3.8, (1200, 5200), (0, 1, 0.7, 0.4, 0), take.vary(-12, 3), 40, -pan)
    return dsp.cut(take.shot(seconds * 2, OPEN_WATER)[dsp.samples(1.5):], seconds, fall=0.5)


def wind(seconds):
    take = Take("wind")
    for start in np.arange(0, seconds, 1.4):
        pitch = take.vary(560, 220)
        take.rub(start - 1, 4, (pitch, pitch * 1.2), db=take.vary(0, 3), pan=take.vary(0, 0.8))
    return take.shot(seconds + 2, OPEN_WATER)


def rain(seconds):
    take = Take("rain")
    for pan in (-0.9, 0.9):
        take.rub(0, seconds + 2, (2400, 8000), (1, 0.8, 1, 0.9), grain=300, pan=pan)
    return take.shot(seconds + 2, OPEN_WATER)


def breaker():
    take = Take("breaker")
    take.rub(0, 2.4, (60, 420), (0, 1, 0.8, 0.5, 0.3, 0.1, 0), pan=-0.2)
    take.rub(0.1, 3, (500, 6000), (0, 1, 0.7, 0.7, 0.4, 0), -4, 60, 0.1)
    return take.shot(4, OPEN_WATER)


def splashes(seconds):
    take = Take("splashes")
    _drops(take, 0, seconds, int(seconds * 30), 0)
    return take.shot(seconds + 1, OPEN_WATER)


def _drops(take, start, seconds, count, db):
    for at in take.chance.uniform(start, start + seconds, count):
        pitch = take.vary(1300, 600)
        take.tone(at, 0.04, (pitch, pitch * 1.6), (0, 1, 0.6, 0.3, 0), take.vary(db - 6, 6),
                  pan=take.vary(0, 0.5))


def oars(seconds, stroke):
    """A pull every `stroke` seconds: the muffled thole, the blade's wash, and the drips."""
    take = Take("oars")
    for start in np.arange(0, seconds - 0.5, stroke):
        for late, pan in ((0, -0.3), (0.07, 0.3)):
            take.strike(start + late, WOOD, take.vary(170, 15), -3, FELT, pan)
            take.rub(start + late, 1.4, (300, 1900), (0, 1, 0.7, 0.8, 0), -4, 22, pan)
        take.tone(start + 0.3, 0.4, (150, 190, 170), db=-23, partials=(0.3, 0.6, 1, 0.8, 0.5, 0.4))
        _drops(take, start + stroke / 2, 0.8, 5, -15)
    return take.shot(seconds + 2, OPEN_WATER)


def engine(seconds):
    """A steam engine's four beats to the turn, over the hiss of a bow wave."""
    take = Take("engine")
    for beat, start in enumerate(np.arange(0, 1.6, 0.2)):
        take.thump(start, 62, 0.3, -5 * (beat % 4 > 0))
        take.rub(start, 0.18, (200, 900), (0, 1, 0.5, 0.2, 0), 1)
        take.strike(start + 0.1, STEEL, 310 + beat % 2 * 60, -13, SOFT)
    turns = np.tile(take.loop(1.6, OPEN_WATER), (int(seconds / 1.6) + 1, 1))
    return dsp.cut(mixed((turns, 0, 0), (rain(seconds), 0, -19)), seconds, fall=0.3)


def clockwork(seconds):
    """The lens's drive, which ticks the seconds, and the burner's roar."""
    take = Take("clockwork")
    take.rub(0, seconds, (110, 480), (0.9, 1, 1, 1, 1, 1, 1, 0), -9)
    for beat, start in enumerate(np.arange(0, seconds - 0.6, 0.5)):
        take.strike(start, (BRASS, WOOD)[beat % 2], 740 - beat % 2 * 200, -7 * (beat % 2))
    return take.shot(seconds + 2, CABIN)


def tap():
    take = Take("tap")
    take.tone(0, 0.55, (900, 1250, 1100), db=-15, partials=(1, 0.5, 0.4))
    take.strike(0.6, BRASS, 420, contact=SOFT)
    take.thump(0.6, 80, 0.4, -4)
    return take.shot(3, TOWER)


def kindling():
    take = Take("kindling")
    take.rub(0, 1.8, (90, 700), (0, 1, 0.7, 0.5, 0.3, 0), grain=18)
    return take.shot(3, TOWER)


def rocket():
    take = Take("rocket")
    take.thump(0, 70, 0.5, -3)
    take.rub(0, 1.1, (1500, 4200), (0, 1, 0.7, 0.3, 0), -13, pan=0.5)
    take.strike(0.9, WOOD, 240, 0, SOFT, 0.5)
    take.rub(0.9, 3.4, (2000, 6000), (1, 0.8, 0.6, 0), -19, 50, 0.5)
    return take.shot(5, TOWER)


def bell(note, strokes=1, apart=0.0):
    take = Take("bell")
    for stroke in range(strokes):
        take.strike(stroke * apart, BELL, hertz(note), take.vary(0, 2), SOFT)
    return take.shot(strokes * apart + 6, TOWER)


def goat_bell(seconds):
    take = Take("goat bell")
    for start in np.arange(0, seconds, 0.42):
        take.strike(take.vary(start, 0.05), BRASS._replace(ring=0.5), hertz("A5"), take.vary(0, 4))
    return take.shot(seconds + 1, OPEN_WATER)


def steps(seconds, band=(150, 700)):
    take = Take("steps")
    for start in np.arange(0, seconds, 0.4):
        take.rub(take.vary(start, 0.03), 0.2, band, (0, 1, 0.5, 0.2, 0), take.vary(0, 3), 90)
    return take.shot(seconds + 1, OPEN_WATER)


def gull():
    take = Take("gull")
    for index, (start, length) in enumerate(((0, 0.5), (0.6, 0.24), (0.92, 0.22), (1.22, 0.22))):
        take.tone(start, length, np.array([900, 1480, 1380, 1240, 980]) - index * 40,
                  (0, 1, 0.9, 0.7, 0), -index * 2, (0.7, 1, 0.5, 0.2), 0.4)
    return take.shot(3, OPEN_WATER)


def breath():
    take = Take("breath")
    take.rub(0, 1.8, (260, 2400), (0, 1, 0.8, 0.6, 0.4, 0.2, 0.1, 0), pan=-0.3)
    return take.shot(3.5, OPEN_WATER)
