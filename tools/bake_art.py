#!/usr/bin/python3
"""Bakes the interface's pictures from the SVG sources that lie beside them.

    tools/bake_art.py                      every picture
    tools/bake_art.py desk/body plugs      one picture, and a whole folder

Every SVG in a folder of assets/art/ is a source, and the game names its pictures "folder/name".
A source's viewBox is in canvas units, with y pointing down. Every source may use what
assets/art/shared.svg defines, and what the shared.svg of its own folder does.

A source with a <metadata> table is a family: the first line names the columns, and each further
line bakes one picture, with its cells in place of $column. A short line borrows its missing cells
from the first picture's.

Needs rsvg-convert, pngquant, optipng, PIL, scipy, and the fonts Cabin, Vollkorn and League Spartan.
"""

import io
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from string import Template

import numpy
from PIL import Image
from scipy import ndimage

ART = Path(__file__).resolve().parent.parent / "assets" / "art"
SHARED = "shared.svg"
PIXELS_PER_UNIT = 4
FULL_SCREEN = (480 * PIXELS_PER_UNIT, 270 * PIXELS_PER_UNIT)
JPEG_QUALITY = 90
PALETTE_ABOVE_PIXELS = 150_000  # Large grainy pictures hide a palette well, and shrink to a third.
WORKERS = 3


def with_shared(source):
    """The source's text, with the shared definitions spliced in after its opening tag."""
    libraries = [path for path in (ART / SHARED, source.parent / SHARED) if path.exists()]
    shared = "".join(re.search(r"<defs.*</defs>", path.read_text("utf-8"), re.S)[0]
                     for path in libraries)
    return re.sub(r"<svg[^>]*>", lambda tag: tag[0] + shared, source.read_text("utf-8"), count=1)


def pictures_of(source):
    """Yields the name and the complete SVG of each picture that a source describes."""
    svg = with_shared(source)
    folder = source.parent.name
    table = re.search(r"<metadata>(.*)</metadata>", svg, re.S)
    if not table:
        yield f"{folder}/{source.stem}", svg
        return
    columns, *rows = [[cell.strip() for cell in line.split("|")]
                      for line in table[1].strip().splitlines()]
    for row in rows:
        cells = dict(zip(columns, row + rows[0][len(row):]))
        yield f"{folder}/{cells['name']}", Template(svg).substitute(cells)


def render(svg):
    view_box = re.search(r'<svg[^>]*viewBox="([^"]*)"', svg)[1].split()
    width, height = (round(float(units) * PIXELS_PER_UNIT) for units in view_box[2:])
    png = subprocess.run(["rsvg-convert", f"--width={width}", f"--height={height}"],
                         input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def bleed(image):
    """Gives clear pixels their nearest neighbour's colour, so that scaling leaves no dark rim."""
    pixels = numpy.array(image)
    rows, columns = ndimage.distance_transform_edt(
        pixels[..., 3] == 0, return_distances=False, return_indices=True)
    pixels[..., :3] = pixels[rows, columns, :3]
    return Image.fromarray(pixels)


def save_png(image, path):
    bleed(image).save(path)
    if image.width * image.height > PALETTE_ABOVE_PIXELS:
        subprocess.run(["pngquant", "--force", "--speed=1", "--output", path, path], check=True)
    subprocess.run(["optipng", "-quiet", "-strip", "all", path], check=True)


def bake(name, svg):
    image = render(svg)
    if image.size == FULL_SCREEN:
        image.convert("RGB").save(ART / f"{name}.jpg", quality=JPEG_QUALITY, subsampling=0,
                                  optimize=True)
    else:
        save_png(image, ART / f"{name}.png")


def select(pictures, request):
    names = [name for name in pictures if request in (name, name.split("/")[0])]
    if not names:
        sys.exit(f"bake_art: no picture or folder is called {request}")
    return names


def sources():
    """Every SVG in a folder of assets/art/, but for the shared definitions."""
    found = sorted(path for path in ART.rglob("*.svg") if path.name != SHARED)
    if strays := [path for path in found if path.parent.parent != ART]:
        sys.exit(f"bake_art: {strays[0].relative_to(ART)} is not in a folder of assets/art/, so "
                 "no scene could name it")
    return found


def main(requests):
    pictures = dict(picture for source in sources() for picture in pictures_of(source))
    names = {name for request in requests for name in select(pictures, request)} or set(pictures)
    with ThreadPoolExecutor(WORKERS) as pool:
        list(pool.map(lambda name: bake(name, pictures[name]), sorted(names)))
    print(f"Baked {len(names)} pictures.")


if __name__ == "__main__":
    main(sys.argv[1:])
