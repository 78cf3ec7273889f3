"""Outlines. A shape is an array of points, and every function here also takes points as text,
"x,y x,y ...", which keeps a hand-drawn outline short enough to edit.
"""

import numpy as np


def points(source):
    if isinstance(source, str):
        source = [pair.rstrip("!").split(",") for pair in source.split()]
    return np.asarray(source, float)


def curve(source, closed=True, steps=8):
    """A smooth line through the points. In text, "x,y!" makes a sharp corner."""
    knots = points(source)
    before, after = np.roll(knots, 1, 0), np.roll(knots, -1, 0)
    heading = after - before
    heading /= np.maximum(np.hypot(*heading.T), 1e-9)[:, None]
    if isinstance(source, str):
        heading[[pair.endswith("!") for pair in source.split()]] = 0
    if not closed:
        heading[[0, -1]] = 0
    # Handles in proportion to each span keep short spans from looping.
    reach = np.hypot(*(after - knots).T)[:, None] * 0.36
    handles = [knots, knots + heading * reach, after - np.roll(heading, -1, 0) * reach, after]
    t = np.arange(steps) / steps
    weights = [(1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3]
    spans = np.einsum("hs,hkd->ksd", weights, handles)
    return spans.reshape(-1, 2) if closed else np.vstack([*spans[:-1], knots[-1:]])


def arc(source):
    """A smooth line with two ends."""
    return curve(source, closed=False)


def box(x, y, width, height):
    return points([(x, y), (x + width, y), (x + width, y + height), (x, y + height)])


def oval(x, y, radius, radius_y=None, start=0, end=360):
    turn = np.radians(np.linspace(start, end, int(np.clip(radius * 5, 14, 120))))
    radius_y = radius if radius_y is None else radius_y
    return np.column_stack([x + radius * np.cos(turn), y + radius_y * np.sin(turn)])


def toward(origin, angle, distance):
    return np.add(origin, distance * np.array([np.cos(np.radians(angle)),
                                               np.sin(np.radians(angle))]))


def down_to(skyline, floor):
    """Closes a line into the shape that stands on the level `floor`."""
    line = points(skyline)
    return np.vstack([line, (line[-1, 0], floor), (line[0, 0], floor)])


def along(source, count):
    """`count` evenly spaced points of a line."""
    line = points(source)
    run = np.append(0, np.cumsum(np.hypot(*np.diff(line, axis=0).T)))
    return np.column_stack([np.interp(np.linspace(0, run[-1], count), run, v) for v in line.T])


def brush(spine, *widths):
    """A stroke along `spine` whose width runs through `widths`."""
    line = points(spine)
    if len(line) < 2 * len(widths):
        line = along(line, 4 * len(widths))
    heading = np.gradient(line, axis=0)
    side = heading[:, ::-1] * (1, -1) / np.maximum(np.hypot(*heading.T), 1e-9)[:, None]
    half = np.interp(np.linspace(0, 1, len(line)), np.linspace(0, 1, len(widths)), widths) / 2
    return np.vstack([line + side * half[:, None], (line - side * half[:, None])[::-1]])


def cut(spine, width):
    """The mark of a gouge: pointed at both ends."""
    return brush(spine, 0, width * 0.75, width, width * 0.75, 0)


def rough(source, amount, seed=0, depth=3):
    """The line, broken up like the edge of a stone or of torn paper."""
    line, random = points(source), np.random.default_rng(seed)
    for level in range(depth):
        middles = (line[:-1] + line[1:]) / 2
        middles += random.uniform(-1, 1, middles.shape) * amount * 0.6 ** level
        line = np.insert(line, np.arange(1, len(line)), middles, axis=0)
    return line


def wander(x, seed=0):
    """A smooth, uneven swing between -1 and 1, about once every 6 of `x`."""
    phase = seed * np.array([1.7, 4.1, 7.3])
    return (np.sin(x + phase[0]) * 0.55 + np.sin(x * 0.43 + phase[1]) * 0.3
            + np.sin(x * 2.3 + phase[2]) * 0.15)
