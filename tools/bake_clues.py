#!/usr/bin/python3
"""Draws the clue pictures in assets/art/clues from assets/puzzles.json and the board texts.

With names, it draws only those pictures. They are ink on a clear ground, for the game to lay on its
own paper, and hold no words, so that one set serves every language. As on the ruler and the
plugboard, a shown letter is marked yellow and a plain letter is white. Lengths are canvas units
from the top left corner.
"""

import collections
import functools
import json
import math
import string
import sys

import cairo
from PIL import Image, ImageChops, ImageFilter

from game_data import ASSETS, read_json, secret_pages

PUZZLES = read_json(ASSETS / "puzzles.json")
# The graph's bars, as numbers for the tests.
GRAPH_COUNTS = ASSETS / "art/clues/graph.json"
PIXELS_PER_UNIT = 4

INK = (0.13, 0.16, 0.17)
YELLOW = (0.97, 0.81, 0.16)
WHITE = (1.0, 0.98, 0.93)
BRASS_STOPS = ((0, (0.89, 0.76, 0.45)), (0.45, (0.76, 0.59, 0.28)), (1, (0.58, 0.42, 0.18)))

GRAPH_LOG = 7
GRILLE_CELL = 11
GRILLE_HOLE = 10
GRILLE_CARD = 76
GRILLE_SHADOW = 84


class Sheet:
    """A clear picture and the few marks that the clues are made of."""

    def __init__(self, width, height):
        self.size = (width * PIXELS_PER_UNIT, height * PIXELS_PER_UNIT)
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *self.size)
        self.pen = cairo.Context(self.surface)
        self.pen.scale(PIXELS_PER_UNIT, PIXELS_PER_UNIT)
        self.pen.select_font_face("Courier Prime")

    def trace_box(self, x, y, width, height, radius):
        left, top, right, bottom = x + radius, y + radius, x + width - radius, y + height - radius
        corners = ((right, bottom), (left, bottom), (left, top), (right, top))
        self.pen.new_sub_path()
        for quarter, corner in enumerate(corners):
            self.pen.arc(*corner, radius, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
        self.pen.close_path()

    def box(self, x, y, width, height, colour=INK, alpha=1, radius=0):
        self.trace_box(x, y, width, height, radius)
        self.pen.set_source_rgba(*colour, alpha)
        self.pen.fill()

    def outline(self, x, y, width, height, colour=INK, alpha=1, radius=0):
        self.trace_box(x, y, width, height, radius)
        self.pen.set_source_rgba(*colour, alpha)
        self.pen.set_line_width(0.5)
        self.pen.stroke()

    def text(self, x, y, text, size, colour=INK):
        """Capitals and digits, centred on the point and spread a little, as ribbon ink is."""
        self.pen.set_font_size(size)
        width, height = self.pen.text_extents(text).x_advance, self.pen.text_extents("H").height
        self.pen.move_to(x - width / 2, y + height / 2)
        self.pen.text_path(text)
        self.pen.set_source_rgb(*colour)
        self.pen.fill_preserve()
        self.pen.set_line_width(size / 28)
        self.pen.stroke()

    def signal(self, x, y, code, dot):
        """Dots and dashes from x rightwards."""
        for symbol in code:
            length = signal_length(symbol, dot)
            self.box(x, y - dot / 2, length, dot, radius=dot / 2)
            x += length + dot * 0.6

    def image(self):
        pixels = bytes(self.surface.get_data())
        return Image.frombytes("RGBA", self.size, pixels, "raw", "BGRa")


def signal_length(code, dot):
    return dot * (code.count(".") + 2.4 * code.count("-") + 0.6 * (len(code) - 1))


def shown_letter_counts():
    """Counted afresh from the board texts, so that an edited page cannot make the graph lie."""
    texts = read_json(ASSETS / "text/cipher.json")
    pages = (texts[f"CHA{GRAPH_LOG}_{page}"] for page in secret_pages()[GRAPH_LOG])
    plain = collections.Counter("".join(pages))
    alphabet = PUZZLES["alphabets"][GRAPH_LOG - 1].upper()
    return dict(sorted(zip(alphabet, (plain[letter] for letter in string.ascii_uppercase))))


def graph():
    """A bar for each shown letter, and under them the plain letters in their usual order."""
    sheet = Sheet(150, 100)
    counts, order = shown_letter_counts(), PUZZLES["graph"]["english_order"]
    GRAPH_COUNTS.write_text(json.dumps(counts, indent=2) + "\n", encoding="utf-8")
    tallest = sorted(counts, key=counts.get, reverse=True)[: len(order)]
    step, floor, scale = 5.7, 62, 52 / counts[tallest[0]]
    sheet.box(0.4, floor, 149.2, 10, YELLOW, 0.85, radius=1)
    for column, (letter, count) in enumerate(counts.items()):
        x, height = 3.75 + column * step, count * scale
        if letter in tallest:
            sheet.box(x - 2, floor - height, 4, height, YELLOW)
            sheet.outline(x - 2, floor - height, 4, height)
            sheet.text(max(x, 4.5), floor - height - 4, str(count), 7.5)
        else:
            sheet.box(x - 2, floor - height, 4, height, alpha=0.35)
        sheet.text(x, floor + 5.2, letter, 8)
    sheet.box(0.4, floor - 0.25, 149.2, 0.5)
    for rank, letter in enumerate(order):
        x, height = 20 + rank * 22, 21 - 2.2 * rank
        sheet.box(x - 5.5, 99 - height, 11, height, radius=1)
        sheet.text(x, 94, letter, 10, WHITE)
        if rank:
            sheet.text(x - 11, 94, ">", 9)
    return sheet.image()


def pad():
    """Numbered yellow rows between two white alphabets, striped to lead the eye down a column."""
    sheet = Sheet(236, 112)
    left, step, pitch = 17, 8.4, 11
    width = 26 * step
    rows = [("", string.ascii_uppercase), *PUZZLES["pad"]["rows"].items()]
    for index, (number, letters) in enumerate([*rows, rows[0]]):
        top = 1 + index * pitch
        sheet.box(left, top + 0.5, width, pitch - 1, *((YELLOW, 0.6) if number else (INK, 1)), 1)
        sheet.text(left / 2, top + pitch / 2, number, 10)
        for column, letter in enumerate(letters):
            x = left + (column + 0.5) * step
            sheet.text(x, top + pitch / 2, letter, 9.5, INK if number else WHITE)
    for column in range(1, 26, 2):
        sheet.box(left + column * step, 1 + pitch, step, (len(rows) - 1) * pitch, alpha=0.12)
    return sheet.image()


def flashes():
    """The torch's letters, each in a patch of lamplight, over the table that reads them."""
    sheet = Sheet(150, 66)
    signals, step = PUZZLES["signals"], 30
    for place, code in enumerate(signals["flashes"]):
        x = place * step
        sheet.box(x + 1, 2, step - 2, 17, YELLOW, 0.85, radius=2.5)
        sheet.outline(x + 1, 2, step - 2, 17, radius=2.5)
        sheet.signal(x + (step - signal_length(code, 2.8)) / 2, 10.5, code, 2.8)
    for place, (letter, code) in enumerate(signals["code"].items()):
        row, column = divmod(place, 5)
        x, y = column * step, 26 + row * 13
        sheet.outline(x + 1, y, step - 2, 11.5, alpha=0.4, radius=1)
        sheet.text(x + 5.5, y + 5.75, letter, 9)
        sheet.signal(x + 10, y + 5.75, code, 2.1)
    return sheet.image()


def grille_text():
    rows = PUZZLES["grille"]["letters"]
    side = len(rows) * GRILLE_CELL
    sheet = Sheet(side, side)
    for row, letters in enumerate(rows):
        for column, letter in enumerate(letters):
            sheet.text((column + 0.5) * GRILLE_CELL, (row + 0.5) * GRILLE_CELL, letter, 10.5)
    for line in range(GRILLE_CELL, side, GRILLE_CELL):
        sheet.box(line - 0.25, 0, 0.5, side, alpha=0.18)
        sheet.box(0, line - 0.25, side, 0.5, alpha=0.18)
    sheet.outline(0.25, 0.25, side - 0.5, side - 0.5, alpha=0.7)
    return sheet.image()


def grille_card():
    """A brass plate. The mark in its top left corner shows how far it has been turned."""
    sheet = Sheet(GRILLE_CARD, GRILLE_CARD)
    grille = PUZZLES["grille"]
    edge = (GRILLE_CARD - (len(grille["letters"]) - 1) * GRILLE_CELL - GRILLE_HOLE) / 2
    holes = [(edge + x * GRILLE_CELL, edge + y * GRILLE_CELL) for y, x in grille["holes"]]
    brass = cairo.LinearGradient(0, 0, GRILLE_CARD, GRILLE_CARD)
    for offset, colour in BRASS_STOPS:
        brass.add_color_stop_rgb(offset, *colour)
    sheet.trace_box(0, 0, GRILLE_CARD, GRILLE_CARD, 3)
    sheet.pen.set_source(brass)
    sheet.pen.fill()
    for line in range(3 * 2, (GRILLE_CARD - 3) * 2):
        sheet.box(0.5, line / 2, GRILLE_CARD - 1, 0.25, WHITE, 0.1 * abs(math.sin(line**2)))
    sheet.outline(0.25, 0.25, GRILLE_CARD - 0.5, GRILLE_CARD - 0.5, alpha=0.7, radius=2.75)
    sheet.outline(0.75, 0.75, GRILLE_CARD - 1.5, GRILLE_CARD - 1.5, WHITE, 0.45, radius=2.25)
    sheet.outline(3, 3, GRILLE_CARD - 6, GRILLE_CARD - 6, alpha=0.3, radius=1)
    for corner in (3, 3), (9.5, 3), (3, 9.5):
        sheet.pen.line_to(*corner)
    sheet.pen.set_source_rgb(0.62, 0.17, 0.12)
    sheet.pen.fill()
    for x, y in holes:
        sheet.outline(x - 0.25, y - 0.25, GRILLE_HOLE + 0.5, GRILLE_HOLE + 0.5, INK, 0.65, 2.25)
    sheet.pen.set_operator(cairo.OPERATOR_CLEAR)
    for x, y in holes:
        sheet.box(x, y, GRILLE_HOLE, GRILLE_HOLE, radius=2)
    return sheet.image()


def grille_shadow(turns):
    """The light stays put while the card turns, so each quarter turn has a shadow of its own."""
    side, drop = GRILLE_SHADOW * PIXELS_PER_UNIT, PIXELS_PER_UNIT
    margin = (GRILLE_SHADOW - GRILLE_CARD) // 2 * PIXELS_PER_UNIT
    plate = Image.new("L", (side, side))
    plate.paste(grille_card().getchannel("A").rotate(-90 * turns), (margin, margin))
    shade = ImageChops.offset(plate, drop // 2, drop).filter(ImageFilter.GaussianBlur(drop))
    shadow = Image.new("RGBA", plate.size)
    shadow.putalpha(shade.point(lambda alpha: alpha // 2))
    return shadow


PICTURES = {
    "graph": graph,
    "pad": pad,
    "flashes": flashes,
    "grille_text": grille_text,
    "grille_card": grille_card,
    **{f"grille_shadow_{turns}": functools.partial(grille_shadow, turns) for turns in range(4)},
}


def main():
    names = sys.argv[1:] or PICTURES
    if unknown := set(names) - set(PICTURES):
        sys.exit(f"No such picture: {', '.join(sorted(unknown))}")
    for name in names:
        PICTURES[name]().save(ASSETS / f"art/clues/{name}.png", optimize=True)


if __name__ == "__main__":
    main()
