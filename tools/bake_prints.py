#!/usr/bin/python3
"""Bakes the album's pictures, the title and the logo from assets/art/prints/source.

    tools/bake_prints.py                    everything
    tools/bake_prints.py title picture_4    only these

Needs pycairo, numpy, scipy, Pillow, pngquant, League Spartan and Noto Serif CJK.
"""

import importlib
import subprocess
import sys
from functools import lru_cache, partial
from pathlib import Path

PRINTS = Path(__file__).resolve().parent.parent / "assets/art/prints"
sys.path.insert(0, str(PRINTS / "source"))

import album
import father
import logo
import mounting
import picture_9
import title

JPEG_QUALITY = 84
MENDED_OFFSET = 9  # pictures 2 and 3, made whole, are 11 and 12
PIECE_OFFSET = 10  # and their loose corners are pieces 12 and 13
WITHOUT_TOWER = 13

# Soft glows would band in a palette of 256 colours.
FULL_COLOUR = ("beam.png", "slot_glow.png", "father_8.png")


@lru_cache(maxsize=None)
def picture(number):
    """The whole print, before any tearing."""
    if number == WITHOUT_TOWER:
        return picture_9.draw(with_tower=False).pull()
    if number > 10:
        return mounting.mended(picture(number - MENDED_OFFSET), number - MENDED_OFFSET)
    return importlib.import_module(f"picture_{number}").draw().pull()


def _from_picture(make, number):
    return lambda: make(picture(number), number)


def recipes():
    """File name -> the function that makes it."""
    table = {
        "title.jpg": lambda: title.draw().pull(),
        "beam.png": title.beam,
        "logo.png": logo.logo,
        "logo_zh.png": partial(logo.logo, chinese=True),
        "icon.png": logo.icon,
        "album.jpg": lambda: album.draw().pull(grain=0.12),
        "slot_glow.png": album.slot_glow,
        "card.png": album.card,
        "backing.png": mounting.backing,
    }
    for number in range(1, WITHOUT_TOWER + 1):
        if number in mounting.TORN:
            table[f"picture_{number}.png"] = _from_picture(mounting.torn, number)
            table[f"thumb_{number}.png"] = _from_picture(mounting.torn_thumb, number)
            table[f"piece_{number + PIECE_OFFSET}.png"] = _from_picture(mounting.loose_piece,
                                                                        number)
            table[f"backing_{number}.png"] = partial(mounting.backing, number)
        else:
            table[f"picture_{number}.jpg"] = partial(picture, number)
            table[f"thumb_{number}.png"] = lambda number=number: mounting.thumb(picture(number))
    for index in range(father.PIECES):
        table[f"father_{index}.png"] = partial(father.piece, index)
    return table


def save(image, path):
    if path.suffix == ".jpg":
        image.save(path, quality=JPEG_QUALITY, subsampling=0, optimize=True)
        return
    image.save(path, optimize=True)
    if path.name not in FULL_COLOUR:
        subprocess.run(["pngquant", "--force", "--strip", "--nofs", "--output", path, path],
                       check=True)


def main(names):
    table = {PRINTS / file: make for file, make in recipes().items()}
    unknown = set(names) - {path.stem for path in table}
    if unknown:
        sys.exit(f"no such print: {', '.join(sorted(unknown))}")
    for path, make in table.items():
        if not names or path.stem in names:
            save(make(), path)


if __name__ == "__main__":
    main(sys.argv[1:])
