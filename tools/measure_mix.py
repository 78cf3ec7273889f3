#!/usr/bin/python3
"""Measures the baked music and sounds as the game plays them, and fails if any is out of line.

For each clip it prints the file's true peak, the loudness and peak as they leave the mixer, and a
loop's seam; then the peak of the busiest moment that the desk can produce.
"""

import argparse
import functools
import sys
from pathlib import Path

from audio import dsp, files, meter, mix

TOLERANCE = 1.0  # LU between the loudness heard and the loudness intended

# What can sound at once over the music, each at the highest volume that it reaches.
BUSIEST = {"flap_loop": 0.11, "solved": 1, "plug": 1, "lid_close": 1, "lid_open": 1, "printer": 1,
           "click": 1, "wheel_step": 0.375}


def read_all(folder, levels):
    return {name: files.read(folder / f"{name}.ogg") for name in levels}


def report(name, clip, level, loudness):
    """Prints the clip's row, and says whether the clip is sound."""
    gain = level.volume * mix.OUTPUT_GAIN
    peak, heard = meter.true_peak(clip), loudness(clip * gain)
    intended = level.heard + dsp.decibels(mix.OUTPUT_GAIN)
    seam = meter.seam(clip) if level.loops else None
    checks = {"CLIPS": peak > 0, "OFF LEVEL": abs(heard - intended) > TOLERANCE,
              "CLICKS": level.loops and seam > 0}
    faults = [fault for fault, found in checks.items() if found]
    print(f"{name:16}{len(clip) / dsp.RATE:8.2f}{peak:10.1f}{level.volume:8.3f}{heard:10.1f}"
          f"{peak + dsp.decibels(gain):10.1f}",
          f"{seam:7.1f}" if level.loops else "", *faults)
    return not faults


def worst_peak(tracks, sounds):
    """dB of the busiest sounds, started together, if the music's highest peak fell on theirs."""
    music = max(abs(clip).max() for clip in tracks.values()) * mix.MUSIC_VOLUME
    played = (sounds[name] * volume for name, volume in BUSIEST.items())
    effects = abs(functools.reduce(dsp.overlay, played)).max()
    return dsp.decibels((music + effects) * mix.OUTPUT_GAIN)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sheets", type=Path, metavar="FOLDER",
                        help="also draw waveforms and spectrograms there")
    folder = parser.parse_args().sheets

    tracks, sounds = read_all(files.MUSIC, mix.TRACKS), read_all(files.SOUNDS, mix.SOUNDS)
    print("clip             seconds file peak  volume  mix LUFS  mix peak    seam")
    good = [report(name, clip, mix.TRACKS[name], meter.integrated) for name, clip in tracks.items()]
    good += [report(name, clip, mix.SOUNDS[name], meter.momentary) for name, clip in sounds.items()]
    worst = worst_peak(tracks, sounds)
    print(f"peak of the busiest moment: {worst:.1f} dB")

    if folder:
        from audio import sheet  # here, because only the drawing needs Matplotlib
        folder.mkdir(parents=True, exist_ok=True)
        sheet.draw(folder / "music.png", tracks, columns=1)
        sheet.draw(folder / "sounds.png", sounds, columns=5)
    return 0 if all(good) and worst < 0 else 1


if __name__ == "__main__":
    sys.exit(main())
