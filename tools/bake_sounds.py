#!/usr/bin/python3
"""Bakes assets/sounds/*.ogg from the recipes in assets/sounds/source/, each at its mix level."""

import runpy

from audio import command, files, mastering, meter, mix
from audio.foley import Take

LIMITER_DIP = 0.002  # seconds: short enough to leave the next flap or key untouched


def load_recipes():
    recipes = {}
    for path in sorted((files.SOUNDS / "source").glob("*.py")):
        recipes.update(runpy.run_path(str(path)))
    return recipes


def main():
    recipes = load_recipes()
    for name in command.chosen(mix.SOUNDS, __doc__):
        clip = recipes[name](Take(name))
        clip = mastering.master(clip, mix.SOUNDS[name].in_file, meter.momentary, LIMITER_DIP)
        files.write(files.SOUNDS / f"{name}.ogg", clip, quality=5)
        print(name)


if __name__ == "__main__":
    main()
