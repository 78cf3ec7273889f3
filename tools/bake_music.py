#!/usr/bin/python3
"""Bakes assets/music/*.ogg from the scores in assets/music/source/, each at its mix level."""

from audio import command, dsp, files, mastering, mix, orchestra, performance
from audio.score import Score

RING_OUT = 3.5  # seconds left for the echo of a track that does not loop

# A loop also starts from silence, and the episode restarts it a frame late, so its ends must meet
# at zero. The seam lies in the hush before the first note, where so short a dip is not heard.
SEAM_FADE = 0.004


def bake(name, level):
    score = Score((files.MUSIC / "source" / f"{name}.score").read_text())
    length = performance.seconds(score, score.length)
    clip = orchestra.record(score)
    if level.loops:
        clip = dsp.fade(dsp.wrap(clip, length), SEAM_FADE, SEAM_FADE)
    else:
        clip = dsp.cut(clip, length + RING_OUT, fall=RING_OUT)
    clip = mastering.master(mastering.compress(clip), level.in_file)
    files.write(files.MUSIC / f"{name}.ogg", clip, quality=3)


def main():
    for name in command.chosen(mix.TRACKS, __doc__):
        bake(name, mix.TRACKS[name])
        print(name)


if __name__ == "__main__":
    main()
