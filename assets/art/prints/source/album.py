"""The album on the wall above the desk, the glow round a chosen slot, and the reward card."""

import numpy as np
from PIL import Image, ImageFilter

from printshop import Sheet, fade, glow, light, mix, station, thin
from printshop.shapes import arc, box, brush, curve, cut, oval, rough, toward

INKS = ["#fbefcd", "#d9ab55", "#7a5630", "#3b6660", "#3a3029", "#090d0f"]
CARD_INKS = ["#f6ecd2", "#d8bd84", "#b8382c", "#2f5f5c", "#4a1a18"]
SLOT = (62, 42)
SLOTS = [(240 + x, 135 - y) for x in (-136, -68, 0, 68, 136) for y in (40, -8)]
LEFT, TOP, RIGHT, BOTTOM = 42, 40, 434, 233
LAMP = (240, 17)


def draw(scale=4):
    sheet = Sheet(480, 270, INKS, scale)
    _wall(sheet)
    _book(sheet)
    _binding(sheet)
    for x, y in SLOTS:
        with sheet.at(x, y):
            _mount(sheet)
    _vignette(sheet)
    _ledge(sheet)
    _lamplight(sheet)
    _lamp(sheet)
    return sheet


def _wall(sheet):
    _, brass, _, green, _, black = sheet.inks
    random = np.random.default_rng(1)
    for x in range(0, 480, 24):
        sheet.fill(mix(green, black, random.uniform(0.05, 0.25)), box(x, 0, 24, 270))
        sheet.line(thin(black, 0.12), 0.3, *(rough([(x + at, 0), (x + at, 270)], 1.2, x)
                                             for at in random.uniform(2, 22, 7)))
        sheet.line(thin(black, 0.8), 0.9, box(x, 0, 0, 270))
        sheet.line(thin(brass, 0.16), 0.5, box(x + 0.9, 0, 0, 270))


def _book(sheet):
    paper, brass, leather, _, page, black = sheet.inks
    width, height = RIGHT + 10, BOTTOM - TOP
    for spread in range(8):
        sheet.fill(thin(black, 0.16), box(-10, TOP - 4, width + 9 + spread * 1.3, height + 20))
    sheet.fill(mix(leather, black, 0.3), box(-10, TOP - 7, width + 9, height + 10))
    sheet.line(brass, 0.4, [(0, TOP - 5), (RIGHT + 7, TOP - 5), (RIGHT + 7, BOTTOM)])
    sheet.fill(brass, [(RIGHT - 8, TOP - 7.5), (RIGHT + 9.5, TOP - 7.5), (RIGHT + 9.5, TOP + 10)])
    for leaf in (3, 2, 1, 0):
        outline = box(-10, TOP - leaf * 0.6, width + leaf * 1.2, height + leaf * 0.6)
        sheet.line(mix(page, brass, 0.3), 0.7, outline)
        sheet.fill(mix(page, black, 0.15), outline)
    random = np.random.default_rng(2)
    for tone in (thin(paper, 0.05), thin(black, 0.2)):
        fibres = random.uniform((0, TOP + 3), (RIGHT - 3, BOTTOM - 3), (1100, 1, 2))
        sheet.line(tone, 0.2, *(fibres + random.normal(0, 1.1, (1100, 3, 2))))


def _binding(sheet):
    """The gutter, the tissue guard that has been turned back, and the cord."""
    paper, brass, leather, _, _, black = sheet.inks
    sheet.fill(fade((LEFT - 22, 0), (LEFT + 16, 0), thin(black, 0), (0.56, thin(black, 0.9)),
                    thin(black, 0)), box(0, TOP - 2, LEFT + 20, BOTTOM - TOP + 2))
    sheet.fill(fade((0, 0), (LEFT, 0), thin(paper, 0.2), (0.55, thin(paper, 0.34)),
                    thin(paper, 0.04)),
               curve(f"{LEFT},{TOP}! 22,{TOP - 4} -4,{TOP}! -4,{BOTTOM - 4}! 22,{BOTTOM - 5} "
                     f"{LEFT},{BOTTOM}!"))
    for y in (84, 180):
        sheet.fill(brass, oval(LEFT, y, 2.8))
        sheet.fill(black, oval(LEFT, y, 1.7))
    for cord in ("42,84 43,132 42,180", "42,132 50,146 49,170", "42,132 35,150 37,184"):
        line = curve(cord, False, 22)
        sheet.line(leather, 2, line)
        sheet.line(brass, 0.7, *([spot - (0.6, 0.5), spot + (0.6, 0.5)] for spot in line))
    for x, y in ((49, 170), (37, 184)):
        sheet.line(mix(brass, leather, 0.3), 0.45, *(arc([(x, y), (x + spread * 0.7, y + 5),
                                                          (x + spread, y + 15)])
                                                     for spread in np.linspace(-3, 3, 9)))
    sheet.dots(brass, [(42.5, 132, 2.4), (49, 171, 1.8), (37, 185, 1.8)])


def _mount(sheet):
    paper, brass, leather, _, _, black = sheet.inks
    x, y = SLOT[0] / 2, SLOT[1] / 2
    sheet.fill(thin(black, 0.38), box(-x, -y, *SLOT))
    sheet.line(thin(paper, 0.12), 0.3, box(-x, -y, *SLOT)[[0, 1, 2, 3, 0]])
    for side in ((1, 1), (1, -1), (-1, 1), (-1, -1)):
        corner = (np.array([(1, 1), (-7.5, 1), (-4.4, -1.6), (-2.4, -2.4), (-1.6, -4.4), (1, -7.5)])
                  + (x, y)) * side
        sheet.fill(thin(black, 0.7), corner + (0, 0.7))
        sheet.fill(mix(brass, leather, 0.45), corner)


def _vignette(sheet):
    """The rock, stamped in worn gilt at the foot of the page."""
    _, brass, _, _, page, _ = sheet.inks
    gilt, faint = mix(page, brass, 0.5), mix(page, brass, 0.22)
    with sheet.at(240, 216, 0.27):
        for angle in (-8, 0, 8, 172, 180, 188):
            sheet.fill(faint, cut([toward((0, -83), angle, 14), toward((0, -83), angle, 110)], 2.6))
        station.tower(sheet, 0, 0, 100, station.Paint(gilt, faint, page, faint, brass))
        sheet.fill(faint, rough("-56,22 -34,10 -22,0 20,0 32,12 54,22", 3))
    for level, half in ((223, 58), (226.5, 36)):
        run = np.linspace(-half, half, 200)
        sheet.fill(gilt,
                   cut(np.column_stack([240 + run, level + 1.4 * np.abs(np.sin(run / 3))]), 0.6))


def _brass_bar(sheet, shape):
    paper, brass, leather, _, _, black = sheet.inks
    sheet.fill(fade((0, shape[:, 1].min()), (0, shape[:, 1].max()), leather,
                    (0.3, mix(brass, paper)),
                    (0.5, brass), mix(leather, black, 0.4)), shape)


def _ledge(sheet):
    _brass_bar(sheet, box(-2, BOTTOM, RIGHT + 18, 3.4))


def _lamplight(sheet):
    _, brass, _, _, _, black = sheet.inks
    sheet.flood(glow((LAMP[0], LAMP[1] + 12), 220, thin(brass, 0.42), (0.15, thin(brass, 0.26)),
                     (0.45, thin(brass, 0.09)), thin(brass, 0)))
    sheet.flood(glow((240, 80), 300, (0.4, thin(black, 0)), thin(black, 0.85)))
    sheet.flood(fade((0, BOTTOM), (0, 270), thin(black, 0), (0.15, thin(black, 0.55)), black))


def _lamp(sheet):
    paper, brass, leather, _, _, _ = sheet.inks
    x, y = LAMP
    sheet.fill(mix(brass, leather, 0.6), *(brush([(x + arm, -2), (x + arm, y - 6)], 2, 2)
                                           for arm in (-22, 22)))
    for spread in range(7):
        sheet.fill(thin(mix(paper, brass), 0.14),
                   oval(x, y, 40 + spread, 2 + spread * 1.4, 0, 180))
    sheet.fill(paper, oval(x, y, 43, 2))
    with sheet.at(x, y):
        _brass_bar(sheet, curve("-47,0! -45,-7 -40,-10! 40,-10! 45,-7 47,0!"))


def slot_glow():
    """A bright rim that fades outwards, and is clear over the slot itself."""
    size, slot = (78 * 4, 58 * 4), (32, 32, 32 + SLOT[0] * 4, 32 + SLOT[1] * 4)
    alpha = Image.new("L", size)
    alpha.paste(255, slot)
    alpha = alpha.filter(ImageFilter.GaussianBlur(11)).point(lambda value: min(255, value * 1.9))
    alpha.paste(0, slot)
    picture = Image.new("RGBA", size, "#ffcf70")
    picture.putalpha(alpha)
    return picture


def card():
    """An airmail-edged envelope, sealed with the tower."""
    sheet = Sheet(*SLOT, CARD_INKS)
    paper, buff, red, green, wax = sheet.inks
    sheet.flood(paper)
    for index, x in enumerate(range(-44, 64, 6)):
        sheet.fill(red if index % 2 else green,
                   [(x, 42), (x + 3.4, 42), (x + 45.4, 0), (x + 42, 0)])
    with sheet.inside(box(2, 2, 58, 38)):
        sheet.flood(mix(paper, buff, 0.5))
        sheet.fill(mix(paper, buff, 0.25), "2,40 31,17 60,40")
        sheet.line(buff, 0.5, "2,40 31,17 60,40")
        sheet.fill(thin(wax, 0.25), "0,2 62,2 31,27.4")
        sheet.fill(paper, "0,1 62,1 31,26")
    turn = np.linspace(0, 2 * np.pi, 90)
    seal = oval(0, 0, 18)[:90] / 18 * (9.6 + 0.45 * np.sin(turn * 7))[:, None] + (31, 23)
    sheet.fill(thin(wax, 0.4), seal + (0.3, 0.9))
    sheet.fill(fade((24, 14), (38, 34), red, (0.5, red), mix(red, wax, 0.6)), seal)
    sheet.line(mix(red, wax, 0.6), 0.7, oval(31, 23, 7.6))
    for angle in (0, 180):
        light.beam(sheet, paper, (31, 28.8 - 12 * station.LAMP_LEVEL), angle, 8, 16, 1)
    station.tower(sheet, 31, 28.8, 12, station.Paint(paper, buff, red, buff, paper))
    return sheet.pull(0.15)
