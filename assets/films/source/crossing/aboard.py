"""In the ferry: the bowed heads, and the boy who stands up when the light touches him."""

import numpy as np
from printshop import fade, mix, sky, station, thin
from printshop.shapes import arc, box, brush, oval
from studio import beacon, ferry, reel
from studio.boy import Act, boy, mitten
from studio.motion import keyed, ramp

from . import night
from .night import GOLD, MIST, NAVY, NIGHT, PAPER, RED, STEEL

TOWER = (112, 114, 56)
GUNWALE = arc("30,112 64,134 130,147 230,152 330,152")

# Who sits round the boy: x, y, size, hat, bow of the head, haze.
NEIGHBOURS = [(274, 146, 1.3, 1, 34, 0.16), (310, 146, 1.4, 0, 44, 0.16), (76, 160, 1.2, 3, 40, 0),
              (160, 172, 1.4, 0, 50, 0), (292, 176, 1.7, 5, 44, 0), (330, 174, 1.7, 0, 34, 0)]


def bowed_heads(time):
    sheet = night.heavens(104, seed=5)
    night.shore(sheet, "130,104 180,94 214,99 262,84 292,92 325,80", 104, 4)
    beacon.beam(sheet, np.array([-30, 34]), 150 - time * 13, 300, 0.75)
    water = night.water(104, time, drift=time * 7)
    water.draw(sheet, bottom=138)
    sky.fog(sheet, mix(STEEL, PAPER, 0.15), 170, 106, 440, 46)
    ferry.ferry(sheet, 182 - time * 6, 146, 272, NIGHT, mix(STEEL, PAPER, 0.15), time)
    water.draw(sheet, 138)
    night.under_captions(sheet)
    return reel.printed(sheet)


def wave(time):
    """The beam lingers here, as it does in memory."""
    bearing = np.interp(time, (0, 1.5, 4.6, 6), (42, 10, -8, -44))
    glare = beacon.facing(bearing)
    sheet = night.heavens(122, seed=8)
    _father(sheet, bearing, glare)
    night.water(122, time, drift=time * 5, shine=[(thin(GOLD, 0.4 + 0.6 * glare), TOWER[0], 110)]
                ).draw(sheet)
    rim = mix(STEEL, GOLD, min(1, glare * 1.3))
    with sheet.at(200, 150 + np.sin(time * 1.1) * 1.2, angle=np.sin(time * 0.9) * 0.7):
        with sheet.at(-200, -150):
            _people(sheet, time, rim)
            _bow(sheet, rim)
    night.under_captions(sheet)
    return reel.printed(sheet)


def _father(sheet, bearing, glare):
    x, y, height = TOWER
    lamp = beacon.lamp_of(*TOWER)
    # Gold straight over blue would print grey, so the outer rings are warmed with red.
    for radius, warmth, opacity in ((176, 0.8, 0.16), (146, 0.5, 0.4), (118, 0.22, 0.62),
                                    (88, 0.08, 0.6), (58, 0, 0.7)):
        sheet.fill(thin(mix(GOLD, RED, warmth), opacity * glare),
                   oval(*lamp, radius * (0.7 + 0.3 * glare)))
    paint = night.DARK._replace(wall=NAVY)
    station.rock(sheet, x, y, height * 0.4, NIGHT, NAVY, MIST)
    beacon.lighthouse(sheet, *TOWER, paint, bearing, reach=210)
    with sheet.inside(box(0, lamp[1] + 4.6, 320, 180)):  # the glare would wash the shaft out
        station.tower(sheet, *TOWER, paint)


def _people(sheet, time, rim):
    risen = ramp(time, 0.3, 1.5)
    act = Act(time, ramp(time, 1.7, 2.3) - 0.6 * ramp(time, 5.2, 6), -28 + 38 * risen, 0.4)
    with sheet.at(200, 212 - 54 * risen + 7 * ramp(time, 5.2, 6), angle=-14 * (1 - risen)):
        boy(sheet, 0, 0, 104, act, NIGHT, rim, RED, flip=True)
    for x, y, size, hat, bow, haze in NEIGHBOURS:
        with sheet.at(x, y, size, np.sin(time + x) * 1.5, flip=True):
            ferry.huddled(sheet, mix(NIGHT, STEEL, haze), rim, hat, bow)
    _mother(sheet, time, rim)


def _mother(sheet, time, rim):
    """She looks up too late, and reaches for his coat."""
    alarm = ramp(time, 3.4, 4.2)
    hand = keyed(time, (3.9, (232, 152)), (4.9, (214, 112)), (5.2, (214, 112)), (6, (215, 119)))
    for tone, lift in ((rim, 0.9), (NIGHT, 0)):
        elbow = (hand + (248, 136)) / 2 + (-3, 6)
        sheet.fill(tone, brush(arc([(248, 136), elbow, hand]) - (0, lift), 13, 10, 6))
        mitten(sheet, tone, hand + (1, 1 - lift), 225, 0.9)
    with sheet.at(250, 174, 1.7, -7 * alarm, flip=True):
        ferry.huddled(sheet, NIGHT, rim, 0, 42 - 66 * alarm)


def _bow(sheet, rim):
    side = np.vstack([GUNWALE, (330, 200), arc("90,200 52,162 30,112")])
    stem = brush(arc("74,192 41,148 26,108 26,92"), 9, 7, 5)
    sheet.fill(rim, stem - (0.9, 0.5))
    sheet.fill(NIGHT, stem)
    sheet.fill(NIGHT, side)
    edge = fade((60, 0), (330, 0), rim, mix(rim, NIGHT, 0.8))
    sheet.fill(edge, brush(GUNWALE, 1.4, 1.6, 1))
    with sheet.inside(side):
        sheet.line(mix(NIGHT, rim, 0.2), 0.6, *(GUNWALE + (0, down) for down in (6, 15, 24)))
