"""Prints as objects: the paper under them, the torn corners, the mends and the thumbnails."""

from PIL import Image, ImageChops, ImageFilter

from printshop import Sheet
from printshop.shapes import box, points, rough

PICTURE = (300, 200)
BORDER = 6
SHADOW_MARGIN = 6
THUMB_PIXELS = (62 * 4, 42 * 4)
PAPER = ["#f1e7cd", "#d9c9a3"]

# The tear across picture 2, on the picture; picture 3's is its mirror image.
TEAR = "312,84 282,94 250,111 222,114 196,131 184,158 166,180 156,212"
TORN = (2, 3)


def _stencil(margin, shape):
    """An 8-bit mask of `shape`, on a picture with `margin` units all round."""
    sheet = Sheet(PICTURE[0] + 2 * margin, PICTURE[1] + 2 * margin, PAPER)
    with sheet.at(margin, margin):
        sheet.fill(sheet.inks[0], shape)
    return sheet.cutout().getchannel("A")


def _corner(number, margin, reach=0.0):
    """The corner that is torn from a picture. With `reach`, it takes that much more, unevenly."""
    tear = rough(TEAR, 2.6, number, 5)
    if reach:
        tear = tear - reach + (rough(TEAR, reach, 0, 5) - rough(TEAR, 0, 0, 5))
    shape = points([*tear, (312, 212)])
    return _stencil(margin, shape if number == 2 else shape * (-1, 1) + (PICTURE[0], 0))


def _stock(margin):
    sheet = Sheet(PICTURE[0] + 2 * margin, PICTURE[1] + 2 * margin, PAPER)
    sheet.flood(sheet.inks[1] * 0.16 + sheet.inks[0] * 0.84)
    return sheet.pull(0.12)


def _with_alpha(picture, alpha):
    picture = picture.convert("RGBA")
    picture.putalpha(alpha)
    return picture


def torn(picture, number):
    """The picture without its corner. Tearing lifts the ink and bares the paper's white core."""
    bared = Image.composite(Image.new("RGB", picture.size, "#fbf6e8"), picture,
                            _corner(number, 0, 1.3))
    return _with_alpha(bared, ImageChops.invert(_corner(number, 0)))


def mended(picture, number):
    seam = ImageChops.subtract(_corner(number, 0, 0.35), _corner(number, 0))
    return Image.composite(_stock(0), picture, seam.point(lambda value: value * 0.55))


def backing(number=None):
    """The blank paper with its shadow, torn like picture `number` if one is given."""
    margin = BORDER + SHADOW_MARGIN
    paper = _stencil(margin, box(-BORDER, -BORDER, *(side + 2 * BORDER for side in PICTURE)))
    if number:
        paper = ImageChops.subtract(paper, _corner(number, margin))
    shadow = ImageChops.offset(paper, 0, 5).filter(ImageFilter.GaussianBlur(7))
    under = _with_alpha(Image.new("RGB", paper.size), shadow.point(lambda value: value * 0.6))
    return Image.alpha_composite(under, _with_alpha(_stock(margin), paper))


def thumb(picture, keep=None):
    """The picture on its paper, small; `keep` masks what is left of it."""
    mounted = _stock(BORDER)
    mounted.paste(picture.convert("RGB"), (BORDER * 4, BORDER * 4))
    if keep:
        mounted = _with_alpha(mounted, keep)
    return mounted.resize(THUMB_PIXELS, Image.LANCZOS)


def torn_thumb(picture, number):
    return thumb(torn(picture, number), ImageChops.invert(_corner(number, BORDER)))


def loose_piece(picture, number):
    """The missing corner of `torn_thumb`, with a white edge that covers the join."""
    bared = Image.composite(picture, _stock(0), _corner(number, 0))
    return thumb(bared, _corner(number, BORDER, 1.3))
