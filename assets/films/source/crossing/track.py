"""The crossing's sound. The game's music goes on quietly under it in B minor, so the few notes
here keep to that scale. They are the start of the theme: broken off when the boy waves in the
dark, and finished when he waves at dawn.
"""

from audio import dsp
from studio import noises
from studio.ferry import STROKE
from studio.noises import ridden


def sound():
    return noises.mixed(*_water(), *_ships(), *_tower(), *_notes())


def _water():
    indoors = ((24.9, 0), (25.1, -16), (33, -18), (38, -2), (60, -2), (62, 2))
    aloft = ((0, -30), (4, 0), (7, -6), (17, -6), (21, 0), (25, -30))
    return [(ridden(noises.sea(77), *indoors), 0, -3), (ridden(noises.wind(24), *aloft), 31, -13),
            (noises.steps(6, (900, 5000)), 60.3, -12), (noises.steps(6, (600, 3600)), 60.5, -14),
            (noises.steps(1.4, (700, 4200)), 66.1, -10),
            (noises.gull(), 61.6, -10), (noises.gull(), 64.4, -15), (noises.gull(), 72, -13)]


def _ships():
    nearing = ridden(noises.engine(14), (0, -26), (1, -12), (7.9, 0), (8.1, -14), (14, -20))
    passing = ridden(noises.engine(9), (0, -30), (3.4, -10), (3.6, -1), (7.9, 0), (8.1, -20))
    return [(noises.oars(6, STROKE), 3, -16), (noises.oars(4, STROKE), 8, -4),
            (noises.oars(5.5, STROKE), 38, -4), (nearing, 17, 0), (passing, 40, 3),
            (dsp.lowpass(noises.breaker(), 500), 48.1, -3), (noises.rocket(), 49.2, -3),
            (noises.bell("F#5", 7, 0.42), 50.6, -13)]


def _tower():
    return [(noises.clockwork(5.6), 25, -2), (noises.tap(), 29.4, 0), (noises.bell("B2"), 31, 3),
            (noises.kindling(), 54.5, -4), (noises.bell("B3"), 55.9, -4)]


def _notes():
    return [(noises.bell("B3"), 1.6, -8),
            (noises.notes("celesta", 60, "p F#5:3 B5:1 C#6:4"), 12.4, -2),
            (noises.notes("celesta", 60, "pp F#6:3 B5:5"), 35.2, -10),
            (noises.notes("violas_soft", 60, "pp D4+A4:8 | < -:8 | mp > -:8 | pp -:4 r"), 60.5, -7),
            (noises.notes("celesta", 60, "p A4:3 D5:1 E5:2 mp A5:2 | -:2 F#5:6"), 67.7, 1)]
