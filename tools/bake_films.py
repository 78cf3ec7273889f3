#!/usr/bin/python3
"""Bakes assets/films/*.ogv from assets/films/source: every film, or those named.

Each frame is a screen print of its own, so the whole set takes a quarter of an hour.
Needs ffmpeg, libtheora, and whatever tools/printshop and tools/audio need.
"""

import importlib
import subprocess
import sys
import tempfile
from functools import partial
from multiprocessing import Pool
from pathlib import Path

FILMS = Path(__file__).resolve().parent.parent / "assets/films"
sys.path.insert(0, str(FILMS / "source"))

from audio import command, dsp, files, mastering, mix
from studio import reel, theora

# From 0 to 63, and as high as the 17 MB allowed for all the films will bear.
QUALITY = {"logo": 40, "logo_zh": 40, "intro_0": 34, "intro_1": 34, "intro_2": 31, "intro_3": 34,
           "ending_clip": 34, "crossing": 31}
KEY_QUALITY = 54
FADE_SAVING = 4  # fades and dissolves are dear, and over before anyone can look closely
WORKERS = 3


def planes(name, number):
    return theora.planes(reel.frame(importlib.import_module(name).SHOTS, number / reel.RATE))


def coding(name, shots, number):
    """A frame's quality, and whether it is its shot's key frame: the first that is clear."""
    time = number / reel.RATE
    index, elapsed = reel.locate(shots, time)
    clear_for = round((elapsed - (shots[index].dissolve if index else reel.FADE)) * reel.RATE)
    if clear_for == 0:
        return KEY_QUALITY, True
    if clear_for < 0 or time > reel.length(shots) - reel.FADE:
        return QUALITY[name] - FADE_SAVING, False
    return QUALITY[name] + shots[index].finer, False


def shoot(name, shots, frames, path):
    count = reel.frame_count(shots)
    with open(path, "wb") as file:
        writer = theora.Writer(file, reel.PIXELS, reel.RATE)
        for number, frame in enumerate(frames):
            writer.add(frame, *coding(name, shots, number), last=number == count - 1)


def record(film, path):
    track = dsp.fade(dsp.cut(film.sound(), reel.length(film.SHOTS), fall=1), rise=reel.FADE)
    files.write(path, mastering.master(track, mix.FILM.in_file))


def join(pictures, track, path):
    subprocess.run(["ffmpeg", "-y", "-v", "error", "-i", pictures, "-i", track, "-c:v", "copy",
                    "-c:a", "libvorbis", "-q:a", "0", "-fflags", "+bitexact", path], check=True)


def bake(name, pool):
    film = importlib.import_module(name)
    frames = pool.imap(partial(planes, name), range(reel.frame_count(film.SHOTS)))
    with tempfile.TemporaryDirectory() as folder:
        pictures, track = Path(folder, "pictures.ogv"), Path(folder, "track.wav")
        shoot(name, film.SHOTS, frames, pictures)
        record(film, track)
        join(pictures, track, FILMS / f"{name}.ogv")


def main():
    with Pool(WORKERS) as pool:
        for name in command.chosen(QUALITY, __doc__):
            bake(name, pool)
            print(name)


if __name__ == "__main__":
    main()
