"""A spruce for the foreground, where the print shop's would show too few boughs."""

import numpy as np
from printshop.shapes import along, arc, brush


def spruce(sheet, tone, x, y, height):
    random = np.random.default_rng(height)
    with sheet.at(x, y, height):
        sheet.fill(tone, brush([(0, 0), (0, -1)], 0.035, 0.002))
        for level in np.linspace(0.03, 0.8, 24):
            for side in (-1, 1):
                reach = side * (0.012 + level * 0.27) * random.uniform(0.7, 1.15)
                sheet.fill(tone, _bough(level - 1 + random.normal(0, 0.005), reach, random))


def _bough(level, reach, random):
    """It droops and lifts at the tip, with a fringe of twigs hanging under it."""
    droop = abs(reach) * 0.36
    spine = along(arc([(0, level), (reach * 0.6, level + droop), (reach, level + droop * 0.9)]), 30)
    hang = np.resize([0.6, 1], 30) * random.uniform(0.6, 1, 30) * np.linspace(1.3, 0.1, 30)
    fringe = spine + np.outer(hang, (reach * 0.06, 0.035 + droop * 0.7))
    return np.vstack([spine, fringe[::-1]])
