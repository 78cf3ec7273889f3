"""Where the audio lives, and reading and writing it through SoX."""

import subprocess
from pathlib import Path

import numpy as np

from . import dsp

ASSETS = Path(__file__).resolve().parents[2] / "assets"
MUSIC = ASSETS / "music"
SOUNDS = ASSETS / "sounds"

_SOX = ["sox", "-V1", "-R"]  # -R: the same clip always gives the same bytes
_RAW = ["-t", "f32", "-r", str(dsp.RATE), "-c", "2", "-"]


def read(path):
    raw = subprocess.run([*_SOX, path, *_RAW], stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(raw, np.float32).reshape(-1, 2).astype(float)


def write(path, clip, quality=4):
    """Writes the format that the suffix names. `quality` is Vorbis's, from 0 to 10."""
    if not np.all(np.abs(clip) <= 1):  # SoX would turn it into noise without a word
        raise ValueError(f"{path}: the clip is over full scale, or is not a number")
    subprocess.run([*_SOX, *_RAW, "-C", str(quality), "--comment", "", path],
                   input=clip.astype(np.float32).tobytes(), check=True)
