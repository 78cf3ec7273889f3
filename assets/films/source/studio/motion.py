"""Values that change with time."""

import numpy as np


def ramp(time, start, end):
    """0 until `start` and 1 from `end`, easing out of the one and into the other."""
    share = min(max((time - start) / (end - start), 0.0), 1.0)
    return share * share * (3 - 2 * share)


def pulse(time, start, peak, end):
    return ramp(time, start, peak) - ramp(time, peak, end)


def keyed(time, *keys):
    """Eases through (time, value) keys; a value is a number or a point."""
    value = np.asarray(keys[0][1], float)
    for (start, before), (end, after) in zip(keys, keys[1:]):
        value = value + np.subtract(after, before) * ramp(time, start, end)
    return value


def flutter(root, reach, time, amount):
    """The spine of a ribbon that the wind holds out from `root` by the vector `reach`."""
    run = np.linspace(0, 1, 16)
    across = np.array([-reach[1], reach[0]]) * amount
    return root + np.outer(run, reach) + np.outer(np.sin(run * 6 - time * 6) * run, across)
