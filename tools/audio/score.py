"""Reads the text in which the music is written.

    metre 3/4
    part tune  piano        0    0        name, instrument, dB against the other parts, pan
    part left  piano_pedal  -4   0

    tempo 70 | 62                         quarter notes a minute, bar by bar
    tune  p < A4:3 D5:1 E5:2 | mf A5:4 -:1 r
    left  p D3:1 A3 D4 F4 D4 A3 | Bb2+F3:4 / A2:2

A paragraph is a system: its lines sound together, and a part that is left out rests. A second
line for the same part carries on from the first. A line that begins with # is a comment.

A note's length follows its colon, in eighth notes, and holds until another is given. Notes joined
by + are a chord, r is a rest, and - holds the notes before it. A dynamic (pp to f) holds until
the next, or with < or > after it moves there gradually. The pedal, where the instrument has one,
is changed at every bar line and every /.
"""

import re
from dataclasses import dataclass, field

from . import pitch

DYNAMICS = {"pp": 0.15, "p": 0.32, "mp": 0.5, "mf": 0.68, "f": 0.85}


@dataclass
class Note:
    start: float  # like every position and length here, in eighth notes
    length: float
    keys: list


@dataclass
class Dynamic:
    start: float
    force: float
    gradual: bool = False


@dataclass
class Part:
    instrument: str
    level: float
    pan: float
    notes: list = field(default_factory=list)
    dynamics: list = field(default_factory=list)
    pedal_changes: list = field(default_factory=list)
    _length: float = 1

    def add_bar(self, text, start, length):
        position = start
        for word in text.split():
            position += self._add_word(word, position)
        if abs(position - start - length) > 1e-6:
            raise ValueError(f"the bar '{text.strip()}' is {position - start:g} eighths long")
        self.pedal_changes.append(position)

    def _add_word(self, word, position):
        """Returns the time that the word takes."""
        if word in DYNAMICS:
            self.dynamics.append(Dynamic(position, DYNAMICS[word]))
        elif word in ("<", ">"):
            self.dynamics.append(Dynamic(position, self.dynamics[-1].force, gradual=True))
        elif word == "/":
            self.pedal_changes.append(position)
        else:
            return self._add_note(word, position)
        return 0

    def _add_note(self, word, position):
        names, _, length = word.partition(":")
        self._length = float(length or self._length)
        if names == "-":
            self.notes[-1].length += self._length
        elif names != "r":
            keys = [pitch.key(name) for name in names.split("+")]
            self.notes.append(Note(position, self._length, keys))
        return self._length


class Score:
    def __init__(self, text):
        self.bar_length = 8
        self.parts = {}
        self.tempos = []  # one for each bar
        for paragraph in re.split(r"\n\s*\n", text):
            self._add_system(self._read_staves(paragraph))

    @property
    def length(self):
        return len(self.tempos) * self.bar_length

    def _read_staves(self, paragraph):
        """Takes in the paragraph's declarations, and returns its bars by the name of the line."""
        staves = {}
        for line in paragraph.splitlines():
            name, _, rest = line.strip().partition(" ")
            if name == "metre":
                beats, beat = map(int, rest.split("/"))
                self.bar_length = 8 * beats / beat
            elif name == "part":
                part, instrument, level, pan = rest.split()
                self.parts[part] = Part(instrument, float(level), float(pan))
            elif name and not name.startswith("#"):
                staves.setdefault(name, []).extend(rest.split("|"))
        return staves

    def _add_system(self, staves):
        tempos = [float(tempo) for tempo in staves.pop("tempo", [])]
        for name, bars in staves.items():
            if len(bars) != len(tempos):
                raise ValueError(f"from bar {len(self.tempos) + 1}, '{name}' has {len(bars)} bars"
                                 f" and the tempo line {len(tempos)}")
            for index, bar in enumerate(bars):
                start = self.length + index * self.bar_length
                self.parts[name].add_bar(bar, start, self.bar_length)
        self.tempos += tempos
