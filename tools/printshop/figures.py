"""People, as silhouettes. A figure faces right, is drawn 100 high with its feet on the origin,
and is built on a pose: the places of its joints.
"""

from collections import namedtuple

import numpy as np

from . import light
from .shapes import arc, box, brush, curve, oval, points

# Each limb is (middle joint, end); the far limbs come first.
Pose = namedtuple("Pose", "neck hip arms legs")


def pose(text):
    """Ten points: neck, hip, two elbows with their hands, two knees with their feet."""
    joints = points(text)
    return Pose(joints[0], joints[1], joints[2:6].reshape(2, 2, 2), joints[6:].reshape(2, 2, 2))


STANDING = pose("1,-83 0,-50  -5,-64 -3,-49  4,-64 7,-50  -3,-26 -5,0  4,-26 4,0")
HOLDING_OUT = pose("2,-83 0,-50  -6,-64 -4,-49  15,-71 30,-77  -4,-26 -8,0  6,-26 8,0")
LEANING = pose("9,-81 -1,-50  14,-63 27,-60  15,-64 29,-62  -4,-26 -9,0  3,-26 2,0")
SEATED = pose("5,-56 -2,-25  6,-38 17,-32  7,-38 18,-34  20,-27 18,0  22,-28 23,0")

# Headwear, about the middle of the head.
HATS = {
    "scarf": "5.4,-3.6! 2,-7.4 -4,-7 -7.4,-1 -7,4! -14,6! -9,7.4! -12,12! -4,8! 2,8! -1,2",
    "cap": "10.5,-2.6! 6,-4.6! 7,-8.4! -1,-8.6 -7.4,-6.4! -5.8,-2!",
    "wool": "6,-2.6! 4,-7.4 0,-9.4! 0.6,-12 -2.4,-13 -3.6,-10.6 -2.6,-9.2! -6,-6 -6.6,0!",
    "brim": "10.5,-2! 5.4,-4.6! 3,-9 -3.6,-8.6 -6.4,-3! -12.5,5! -4,1",
    "bun": "5,-4! 1,-7.2 -4.6,-6! -8,-7 -10.4,-4 -8.6,-1 -6.4,-1! -4,4!",
}
HEAD = "-5.6,-1 -3,-6 2.6,-6 5.2,-2.4 5.3,-0.8! 6.8,1.8! 5.2,2.6! 4.4,6! 2,6.4! 2,10! -4,10! -4,4"


def walking(time):
    """Two steps a second."""
    beats = (time * 2 + np.arange(2)) * np.pi
    arms = [[(2 - 7 * swing, -65), (6 - 14 * swing, -50)] for swing in np.sin(beats)]
    legs = [[(3 + 9 * swing + 5 * lift, -27), (17 * swing, -6 * lift)]
            for swing, lift in zip(np.sin(beats), np.maximum(np.cos(beats), 0))]
    return Pose(points([4, -82]), points([0, -50]), points(arms), points(legs))


def waving(time):
    hand = (22 + 7 * np.sin(time * 7), -107)
    return STANDING._replace(arms=points([[(-8, -65), (-13, -52)], [(17, -88), hand]]))


def rowing(stroke):
    """`stroke` runs from -1, reaching forward, to 1, lying back."""
    arm = [(9 - 15 * stroke, -42), (22 - 14 * stroke, -42)]
    return SEATED._replace(neck=points([-1 - 12 * stroke, -56]), arms=points([arm, arm]))


def person(sheet, tone, x, y, height, stance=STANDING, hat="cap", coat=0.5, flip=False, wind=0.0,
           head=1.0):
    """`coat` is how far the hem falls from hip to foot; a child has a `head` of about 1.4."""
    neck, hip = stance.neck, stance.hip
    with sheet.at(x, y, height / 100, flip=flip):
        for knee, foot in stance.legs:
            sheet.fill(tone, brush(arc([hip, knee, foot - (0, 2)]), 12, 8, 5.5))
            sheet.fill(tone, curve("-3.4,0! -3,-7! 3,-7! 4,-4 8.6,-2.4 9,0!") + foot)
        sheet.fill(tone, _coat(stance, coat, wind))
        for elbow, hand in stance.arms:
            sheet.fill(tone, brush(arc([neck + (-1, 5), elbow, hand]), 9, 7, 4.4))
            sheet.fill(tone, oval(*hand, 2.7))
        with sheet.at(*(neck + (1.5, -8 * head)), head, (neck[0] - hip[0]) * 0.7):
            sheet.fill(tone, curve(HEAD))
            sheet.fill(tone, curve(HATS[hat]))


def _coat(stance, length, wind):
    neck, hip = stance.neck, stance.hip
    hem, flare = hip[1] * (1 - length), 10 + 6 * length
    knees = stance.legs[:, 0, 0]
    back, front = min(hip[0] - flare, knees.min() - 6), max(hip[0] + flare, knees.max() + 3)
    back_line = arc([neck + (-3, -2), neck + (-9, 6), hip + (-8.5, -7),
                     (back - wind * 16, hem - wind * 5)])
    front_line = arc([(front - wind * 6, hem), hip + (8, -8), neck + (8, 10), neck + (3, -1)])
    return np.vstack([back_line, (hip[0] - wind * 8, hem + 2), front_line])


def child(sheet, tone, x, y, height, stance=STANDING, flip=False, mittens=None):
    """The boy, in his woollen hat; `mittens` is their tone."""
    person(sheet, tone, x, y, height, stance, "wool", 0.42, flip, head=1.6)
    if mittens is not None:
        with sheet.at(x, y, height / 100, flip=flip):
            for hand_x, hand_y in stance.arms[:, 1]:
                sheet.fill(mittens, oval(hand_x, hand_y, 5.2, 6.6), oval(hand_x + 5, hand_y, 2.6))


def keeper(sheet, tone, x, y, height, stance=STANDING, flip=False, wind=0.3):
    """Kesto, in her long coat and headscarf."""
    person(sheet, tone, x, y, height, stance, "scarf", 0.68, flip, wind)


def lantern(sheet, iron, flame, x, y, height):
    """A storm lantern that hangs from (x, y)."""
    light.halo(sheet, flame, x, y + height * 0.6, height * 2.2, 0.7)
    with sheet.at(x, y, height / 20):
        sheet.fill(flame, curve("-2.4,8! -4,13 -2.8,17! 2.8,17! 4,13 2.4,8!"))
        sheet.fill(iron, "-3.4,8.4 -1.6,5 1.6,5 3.4,8.4", box(-4.6, 17, 9.2, 3))
        sheet.line(iron, 0.7, arc("-4.4,18 -5.2,11 -3.6,3 0,0 3.6,3 5.2,11 4.4,18"))
