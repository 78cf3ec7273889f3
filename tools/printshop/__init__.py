"""A small screen-printing shop, for the album's pictures, the title and the films.

Take a Sheet with a few inks, draw on it from back to front, and pull the print:

    sheet = Sheet(300, 200, ["#f2e8cf", "#f0b545", "#3f7f7c", "#101c2b"])
    paper, gold, teal, night = sheet.inks
    sheet.flood(fade((0, 0), (0, 200), night, teal))
    station.tower(sheet, 220, 150, 110, station.Paint(paper, teal, gold, night, gold))
    sheet.pull().save("night.png")

Lengths are in units, with the origin at the top left and y down; angles are in degrees,
clockwise. Whatever is scattered takes a `seed`, and whatever moves takes a `time` in seconds.

    sheet, inks, press, shapes    the means of printing
    sky, sea, land, light         the world
    station, boats                what the story builds in it
    figures, animals              who lives there
"""

from .inks import fade, glow, mix, thin
from .sheet import Sheet

__all__ = ["Sheet", "fade", "glow", "mix", "thin"]
