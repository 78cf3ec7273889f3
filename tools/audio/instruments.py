"""The instruments that a score can name, and where the sound font keeps them."""

from typing import NamedTuple

SOUND_FONT = "/usr/share/sounds/sf2/MuseScore_General_Full.sf2"


class Instrument(NamedTuple):
    bank: int
    program: int
    bowed: bool = False  # its loudness is shaped all through a note
    pedal: bool = False  # its notes ring until the pedal is changed
    sings: bool = False  # it is compressed, so that a long note outlasts its attack
    early: float = 0.0  # seconds before the beat that it starts, to be heard on it
    overlap: float = 0.05  # seconds for which a note is held into the next


INSTRUMENTS = {
    "piano": Instrument(0, 0, sings=True, early=0.012, overlap=0.09),
    "piano_pedal": Instrument(0, 0, pedal=True, sings=True),
    "celesta": Instrument(0, 8, sings=True, overlap=0.8),
    "glockenspiel": Instrument(0, 9, overlap=1.5),
    "bell": Instrument(0, 14, sings=True, overlap=2.0),
    "violins": Instrument(21, 48, bowed=True, early=0.05),
    "violins_soft": Instrument(26, 49, bowed=True, early=0.12),
    "violas": Instrument(31, 48, bowed=True, early=0.05),
    "violas_soft": Instrument(31, 49, bowed=True, early=0.12),
    "cellos": Instrument(41, 48, bowed=True, early=0.05),
    "cellos_soft": Instrument(41, 49, bowed=True, early=0.12),
    "cellos_plucked": Instrument(40, 45, overlap=0.4),
    "basses": Instrument(51, 49, bowed=True, early=0.1),
}
