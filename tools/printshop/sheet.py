"""The sheet that a print is drawn on. It keeps one plate for each ink, three to a cairo surface,
and knows nothing of colour until the print is pulled.
"""

from contextlib import contextmanager

import cairo
import numpy as np
from PIL import Image

from . import inks, press
from .shapes import points


class Sheet:
    def __init__(self, width, height, colours, scale=4, seed=0):
        """`colours` are the paper and up to six inks, light to dark; `scale` is pixels a unit."""
        self.width, self.height, self.colours = width, height, colours
        self.scale, self.seed = scale, seed
        self.inks = [inks.solid(index) for index in range(len(colours))]
        size = round(width * scale), round(height * scale)
        self._pens = {first: cairo.Context(cairo.ImageSurface(cairo.FORMAT_ARGB32, *size))
                      for first in range(0, len(colours) - 1, 3)}
        for pen in self._pens.values():
            pen.scale(scale, scale)
            pen.set_line_cap(cairo.LINE_CAP_ROUND)
            pen.set_line_join(cairo.LINE_JOIN_ROUND)

    def flood(self, paint):
        """Covers the whole sheet, or all that `inside` leaves open."""
        for pen in self._loaded(paint):
            pen.paint()

    def fill(self, paint, *shapes):
        for pen in self._loaded(paint, shapes):
            pen.fill()

    def line(self, paint, width, *lines):
        for pen in self._loaded(paint, lines):
            pen.set_line_width(width)
            pen.stroke()

    def halftone(self, tone, area, strength, pitch=2.0):
        """Dots over `area` (x, y, width, height), sized by strength(x, y) from 0 to 1."""
        left, top, width, height = area
        row, column = np.mgrid[0:int(2 * height / pitch) + 1, 0:int(width / pitch) + 1]
        x, y = left + (column + row % 2 / 2) * pitch, top + row * pitch / 2
        radius = np.sqrt(np.clip(strength(x, y), 0, 1)) * pitch * 0.46
        self.dots(tone, np.stack([x, y, radius], -1)[radius > pitch * 0.07])

    def dots(self, paint, circles):
        """Fills many (x, y, radius) at once."""
        first = self._pens[0]
        for x, y, radius in np.asarray(list(circles)).tolist():
            first.new_sub_path()
            first.arc(x, y, radius, 0, 2 * np.pi)
        self.fill(paint)

    @contextmanager
    def at(self, x, y, size=1.0, angle=0.0, flip=False):
        """Draws with the origin moved, scaled, turned and mirrored. Also serves as a camera."""
        with self._saved() as pens:
            for pen in pens:
                pen.translate(x, y)
                pen.rotate(np.radians(angle))
                pen.scale(-size if flip else size, size)
            yield

    @contextmanager
    def inside(self, *shapes):
        """Draws through a stencil."""
        with self._saved() as pens:
            for pen in pens:
                _trace(pen, shapes)
                pen.clip()
            yield

    @contextmanager
    def overprint(self):
        """Draws without knocking out: darker inks already on the sheet stay. For shadows."""
        with self._saved() as pens:
            for pen in pens:
                pen.set_operator(cairo.OPERATOR_LIGHTEN)
            yield

    def mirror(self, level, depth, ripple=1.0, time=0.0):
        """Reflects what stands above `level` into the `depth` below it, as still water does."""
        self._resample(level, depth, -1, ripple, time)

    def ruffle(self, level, depth, ripple=1.0, time=0.0):
        """Ripples what has been drawn in the `depth` below `level`."""
        self._resample(level, depth, 1, ripple, time)

    def pull(self, grain=0.3):
        """The finished print. `grain` runs from smooth blends at 0 to bare stipple at 1."""
        return self._printed(self._plates(), grain)

    def cutout(self, grain=0.3):
        """The print with alpha: transparent wherever nothing was drawn."""
        alpha = self._pixels()[0][..., 3]
        whole = [(plate * 255.0 / np.maximum(alpha, 1)).astype(np.uint8)
                 for plate in self._plates()]
        picture = self._printed(whole, grain)
        picture.putalpha(Image.fromarray(alpha.copy()))
        return picture

    def _resample(self, level, depth, direction, ripple, time):
        top, bottom = (round(self._pens[0].user_to_device(0, y)[1]) for y in (level, level + depth))
        for pixels in self._pixels():
            rows = np.arange(max(top, 0), min(bottom, len(pixels)))
            below = (rows - top) / self.scale
            phase = np.sqrt(below + 1) * 17
            sway = np.sin(phase + time * 2) + 0.7 * np.sin(phase * 0.37 - time * 1.3)
            shifts = np.round(sway * ripple * (0.25 + below / 45) * self.scale).astype(int)
            columns = np.clip(np.arange(pixels.shape[1]) + shifts[:, None], 0, pixels.shape[1] - 1)
            pixels[rows] = pixels[np.maximum(top + direction * (rows - top), 0)[:, None], columns]
        for pen in self._pens.values():
            pen.get_target().mark_dirty()

    def _printed(self, plates, grain):
        return Image.fromarray(press.pull(plates, self.colours, self.scale, self.seed, grain))

    def _plates(self):
        plates = [pixels[..., channel] for pixels in self._pixels() for channel in (2, 1, 0)]
        return plates[:len(self.colours) - 1]

    def _pixels(self):
        surfaces = [pen.get_target() for pen in self._pens.values()]
        for surface in surfaces:
            surface.flush()
        return [np.ndarray((surface.get_height(), surface.get_width(), 4), np.uint8,
                           surface.get_data()) for surface in surfaces]

    def _loaded(self, paint, shapes=()):
        """Each pen in turn, with its share of `paint` and with the shapes as its path."""
        _trace(self._pens[0], shapes)
        path = self._pens[0].copy_path()
        for first, pen in self._pens.items():
            pen.new_path()
            pen.append_path(path)
            pen.set_source(inks.pattern(paint, first))
            yield pen

    @contextmanager
    def _saved(self):
        for pen in self._pens.values():
            pen.save()
        yield self._pens.values()
        for pen in self._pens.values():
            pen.restore()


def _trace(pen, shapes):
    for shape in shapes:
        pen.new_sub_path()
        for x, y in points(shape).tolist():
            pen.line_to(x, y)
