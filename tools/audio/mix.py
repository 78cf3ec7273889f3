"""The game's mix: the volume at which it plays each clip, and how loud that should be heard.

Volumes are those of the default settings, capped at 1 as the mixer caps them. The music's low
volume sets the level of the whole game: the tracks are mastered as loud as a piano will bear,
and every effect is placed against them. The mixer then lifts all of it by its output gain.
"""

from typing import NamedTuple

from . import dsp

OUTPUT_GAIN = 2  # Mixer::kOutputGain


class Level(NamedTuple):
    volume: float
    heard: float  # LUFS before the output gain: integrated for a track, momentary for an effect
    loops: bool = False

    @property
    def in_file(self):
        return self.heard - dsp.decibels(self.volume)


MUSIC_VOLUME = 0.125

FILM = Level(0.5, -30.5)  # a sound track, measured as a track is

TRACKS = {
    "track_0": Level(MUSIC_VOLUME, -31.5, loops=True),
    "track_1": Level(MUSIC_VOLUME, -32.5),
    "track_2": Level(MUSIC_VOLUME, -32.0, loops=True),
    "track_3": Level(MUSIC_VOLUME, -32.5),
    "track_4": Level(MUSIC_VOLUME, -31.5, loops=True),
}

# What is heard all the time lies under the music; only the rare rewards rise above it.
SOUNDS = {
    "click": Level(1, -39),
    "flap_loop": Level(0.05, -39, loops=True),  # from 0.01 to 0.11, by the cards in motion
    "plug": Level(1, -34),
    "unplug": Level(1, -35),
    "solved": Level(1, -27),
    "wheel_step": Level(0.375, -39),
    "wheel_knock": Level(0.375, -36),
    "lid_open": Level(1, -33),
    "lid_close": Level(1, -33),
    "printer": Level(1, -34),
    "reverse_hint": Level(1, -35),
    "title_impact": Level(0.5, -27),
    "tutorial_impact": Level(1, -34),
    "album_card": Level(0.5, -30),
    "album_reveal": Level(0.5, -28),
    "album_line": Level(0.5, -27),
    "typing": Level(1, -35, loops=True),
    **{f"voice_{speaker}": Level(1, -36, loops=True) for speaker in range(6)},
    **{f"pop_{index}": Level(1, -36) for index in range(3)},
    "heart_0": Level(1, -32),
    "heart_1": Level(1, -30),
    "heart_2": Level(1, -33),
}
