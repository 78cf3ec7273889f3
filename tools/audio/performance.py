"""Plays a part as a person would, into MIDI: a tempo that breathes, shaped lines, small errors."""

import mido
import numpy as np

from .instruments import INSTRUMENTS

TICKS_PER_SECOND = 1000
BANK, BOW_PRESSURE = 0, 2  # MIDI controllers
LEAD_IN = 0.03  # seconds before the first beat, so that no note's attack is cut off
TIMING_ERROR = 0.007  # seconds
CHORD_SPREAD = 0.011  # seconds from one note of a chord to the next above it
TAIL = 4.0  # seconds for the last notes to die away


def seconds(score, position):
    """When a position in the score is reached. The tempo glides from mid-bar to mid-bar."""
    steps = np.linspace(0, score.length, 32 * len(score.tempos) + 1)
    middles = (np.arange(len(score.tempos)) + 0.5) * score.bar_length
    eighth = 30 / np.interp((steps[1:] + steps[:-1]) / 2, middles, score.tempos)
    elapsed = np.concatenate([[0], np.cumsum(eighth * np.diff(steps))])
    return np.interp(position, steps, elapsed)


class Player:
    def __init__(self, score, name):
        self._score = score
        self._part = score.parts[name]
        self._instrument = INSTRUMENTS[self._part.instrument]
        self._chance = np.random.default_rng(list(name.encode()))

    def midi(self):
        events = [(0, _control(BANK, self._instrument.bank)),
                  (0, mido.Message("program_change", program=self._instrument.program)),
                  *(self._bowing() if self._instrument.bowed else ()),
                  *self._keystrokes(),
                  (self._time(self._score.length) + TAIL, mido.MetaMessage("end_of_track"))]
        track, last = mido.MidiTrack(), 0
        for time, message in sorted(events, key=lambda event: event[0]):
            tick = round(time * TICKS_PER_SECOND)
            track.append(message.copy(time=tick - last))
            last = tick
        # A MIDI file's default beat lasts half a second.
        return mido.MidiFile(ticks_per_beat=TICKS_PER_SECOND // 2, tracks=[track])

    def _time(self, position):
        return max(0, LEAD_IN + seconds(self._score, position) - self._instrument.early)

    def _keystrokes(self):
        struck_again = {}
        for index, note in reversed(list(enumerate(self._part.notes))):
            start = max(0, self._time(note.start) + self._chance.normal(0, TIMING_ERROR))
            for rank, key in enumerate(sorted(note.keys)):
                down = start + rank * CHORD_SPREAD
                # A late release would silence the same key's next note.
                up = min(self._release(note), struck_again.get(key, np.inf) - 0.005)
                struck_again[key] = down
                yield down, mido.Message("note_on", note=key, velocity=self._velocity(index, key))
                yield up, mido.Message("note_off", note=key)

    def _release(self, note):
        end = note.start + note.length
        if self._instrument.pedal:
            end = min(change for change in self._part.pedal_changes if change > end - 1e-6)
        return self._time(end) + self._instrument.overlap

    def _velocity(self, index, key):
        """The written dynamic, leaning on downbeats, long notes and the top of a line."""
        note = self._part.notes[index]
        around = np.mean([max(near.keys) for near in self._part.notes[max(0, index - 4):index + 5]])
        contour = 0 if self._instrument.pedal else np.clip(0.7 * (key - around), -5, 5)
        downbeat = 4 if note.start % self._score.bar_length == 0 else 0
        weight = 1.5 * min(note.length, 3) - 2 * (len(note.keys) - 1)
        return round(26 + 62 * self._force(note.start) + contour + downbeat + weight
                     + self._chance.normal(0, 1.6))

    def _bowing(self):
        """The written dynamic, with a swell on each note that eases off towards its end."""
        for note in self._part.notes:
            depth = min(0.05 * note.length, 0.24)
            for share in np.linspace(0, 1, round(12 * note.length), endpoint=False):
                position = note.start + share * note.length
                swell = 1 + depth * (np.sin(np.pi * share ** 0.8) - 0.6)
                pressure = (42 + 66 * self._force(position)) * swell
                yield self._time(position), _control(BOW_PRESSURE, round(pressure))

    def _force(self, position):
        marks = self._part.dynamics
        index = max(index for index, mark in enumerate(marks) if mark.start <= position)
        if not marks[index].gradual:
            return marks[index].force
        span = marks[index:index + 2]
        return np.interp(position, [mark.start for mark in span], [mark.force for mark in span])


def _control(number, value):
    return mido.Message("control_change", control=number, value=value)
