"""The ending film: the night that Father shut his eye. The game lays its captions over the foot
of the frame from 9 to 33 seconds, and closes its curtain from 73.
"""

from studio.reel import Shot

from . import aboard, dawn, gallery, lantern, patrol, strait
from .track import sound

__all__ = ["SHOTS", "sound"]

SHOTS = [
    Shot(strait.opening, 8, finer=1),
    Shot(aboard.bowed_heads, 12),  # "Forty-one aboard, and not a sound."
    Shot(aboard.wave, 18),  # "Then a boy stood up", "and waved."
    Shot(patrol.round_the_point, 25),  # "Ten seconds until the beam came round."
    Shot(lantern.against_the_lens, 28),
    Shot(lantern.tap, 30.5),  # "Three.", "Two."
    Shot(gallery.lamp_out, 38, finer=10),  # "Father shut his eye."
    Shot(patrol.under_the_tower, 43.5, dissolve=0.5),
    Shot(patrol.blind, 48),
    Shot(gallery.flare, 53.5),
    Shot(strait.relit, 60, finer=2),
    Shot(dawn.landing, 66, dissolve=0.75),
    Shot(dawn.farewell, 76),
]
