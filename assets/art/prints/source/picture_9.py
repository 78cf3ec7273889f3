"""No Signals Observed: the whole rock at nightfall, and one spark on the West Shore."""

from printshop import Sheet, boats, fade, figures, land, light, mix, sea, sky, station, thin
from printshop.shapes import box, cut, oval

INKS = ["#f7ead0", "#f5bf72", "#dc7566", "#76608e", "#343a66", "#14172e"]
FOOT, HEIGHT, HORIZON, WATERLINE = (212, 106), 88, 128, 158
LAMP = (FOOT[0], FOOT[1] - HEIGHT * station.LAMP_LEVEL)
SPARK = (38, 123.5)


def draw(scale=4, with_tower=True):
    sheet = Sheet(300, 200, INKS, scale, seed=9)
    _nightfall(sheet)
    _rock(sheet)
    if with_tower:
        _tower(sheet)
    _water(sheet)
    return sheet


def _nightfall(sheet):
    paper, amber, rose, violet, indigo, night = sheet.inks
    sheet.flood(fade((14, -4), (0, HORIZON), indigo, (0.36, violet), (0.68, rose), (0.92, amber),
                     mix(amber, paper)))
    sky.stars(sheet, paper, (0, 0, 300, 50), 60, 4)
    for seed, (x, y, length) in enumerate([(70, 62, 170), (270, 74, 130), (110, 88, 130),
                                           (20, 99, 100)]):
        sky.streak(sheet, mix(rose, amber, 0.3 + seed * 0.25), x, y + 1.2, length, 9 - seed, seed)
        sky.streak(sheet, mix(violet, rose, seed * 0.25), x, y, length, 9 - seed, seed)
    land.fells(sheet, "-5,112 22,104 48,113 76,108 110,121 150,128", HORIZON, mix(violet, rose, 0.4),
               thin(amber, 0.5), 2)
    land.fells(sheet, "-5,117 14,115 44,120 70,123 98,128", HORIZON, indigo, seed=5)
    for x in range(0, 32, 2):
        land.spruce(sheet, indigo, x, 119, 5 + x * 7 % 4, x)
    sheet.mirror(HORIZON, 200 - HORIZON, 2.2)
    sheet.fill(fade((0, HORIZON), (0, 200), thin(violet, 0.15), thin(indigo, 0.75)),
               box(0, HORIZON, 300, 80))
    light.halo(sheet, amber, *SPARK, 8, 1)
    sheet.fill(paper, oval(*SPARK, 1.1), cut("31,123.5 45,123.5", 0.7), cut("38,117 38,130", 0.7))


def _paint(sheet, lamp):
    paper, amber, rose, violet, indigo, night = sheet.inks
    return station.Paint(mix(paper, amber, 0.45), mix(violet, indigo, 0.3), rose, night, lamp)


def _rock(sheet):
    _, amber, rose, violet, indigo, night = sheet.inks
    station.house(sheet, 180, FOOT[1], 31, _paint(sheet, violet))
    # The footing is all that is left when the tower has gone.
    sheet.fill(mix(violet, rose, 0.4), box(FOOT[0] - 12.5, FOOT[1] - 1.6, 25, 2))
    station.rock(sheet, *FOOT, HEIGHT * 0.96, night, mix(violet, rose, 0.35), amber)
    sheet.line(night, 0.4, "233,106 233,102 219,102", "229,106 229,102", "164,106 150,110 150,114",
               "157,108 157,112")
    sheet.line(night, 0.9, "62,153 98,153", *([(x, 151), (x, 159)] for x in range(64, 98, 7)))
    sheet.line(night, 0.6, "104,146 104,131 94,136 104,143", "94,136 94,143")


def _tower(sheet):
    paper, amber, _, _, _, night = sheet.inks
    light.beam(sheet, amber, LAMP, 184, 190, 5.5, 0.6)
    light.halo(sheet, amber, *LAMP, 22, 0.9)
    station.tower(sheet, *FOOT, HEIGHT, _paint(sheet, amber))
    light.halo(sheet, paper, *LAMP, 7, 1)
    gallery = FOOT[1] - HEIGHT * station.GALLERY_LEVEL
    figures.keeper(sheet, night, FOOT[0] - 8.6, gallery, 8.6, flip=True)
    figures.person(sheet, night, FOOT[0] + 8.6, gallery, 9.6, flip=True)


def _water(sheet):
    paper, amber, rose, violet, indigo, night = sheet.inks
    with sheet.at(0, 0):
        sheet.mirror(WATERLINE, 200 - WATERLINE, 2.0)
    sheet.fill(fade((0, WATERLINE), (0, 200), thin(indigo, 0.3), thin(indigo, 0.8)),
               box(0, WATERLINE, 300, 50))
    sea.ripples(sheet, thin(rose, 0.8), (0, WATERLINE, 300, 42), 70, 0.7, 3)
    sea.ripples(sheet, thin(indigo, 0.7), (-20, HORIZON + 2, 110, 70), 50, 0.7, 4)
    sea.glitter(sheet, mix(paper, amber), SPARK[0], HORIZON + 1, 192, 6, 60, 2)
    sea.surf(sheet, mix(amber, rose, 0.4), "86,158 286,158", 3, 1)
    for x, y, span in ((128, 96, 8), (139, 90, 6), (262, 104, 6)):
        sky.gull(sheet, night, x, y, span, -10, x)
