"""Records a score with FluidSynth, a part at a time, and balances the parts in a hall."""

import functools
import subprocess
import tempfile
from pathlib import Path

from . import dsp, files, mastering, meter
from .instruments import INSTRUMENTS, SOUND_FONT
from .performance import Player
from .room import HALL

PART_LOUDNESS = -24  # LUFS of a part whose level is 0

FLUIDSYNTH = ["fluidsynth", "--quiet", "--no-shell", "--no-midi-in", "--reverb=0", "--chorus=0",
              f"--sample-rate={dsp.RATE}", "--audio-file-format=float", "--gain=0.5",
              "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0"]


def record_part(score, name):
    """The part, dry, at its level and place.

    The level is set by measuring the part while it plays, so a score's balance does not depend
    on how loud the sound font's instruments happen to be.
    """
    with tempfile.TemporaryDirectory() as folder:
        midi, wave = Path(folder, "part.mid"), Path(folder, "part.wav")
        Player(score, name).midi().save(midi)
        subprocess.run([*FLUIDSYNTH, f"--fast-render={wave}", SOUND_FONT, midi], check=True)
        clip = files.read(wave)
    part = score.parts[name]
    if INSTRUMENTS[part.instrument].sings:
        clip = mastering.compress(clip, ratio=1.6, seconds=0.25, threshold=-16)
    clip = dsp.highpass(clip, 45) * dsp.pan_gains(part.pan)
    return clip * dsp.gain(PART_LOUDNESS + part.level - meter.integrated(clip))


def record(score, room=HALL):
    """The whole score with its echo, not yet mastered."""
    parts = (record_part(score, name) for name in score.parts)
    return room.around(functools.reduce(dsp.overlay, parts))
