"""The logo with the game's Chinese name under it."""

from logo import shots, sound

__all__ = ["SHOTS", "sound"]

SHOTS = shots("logo_zh", (147, 10.4))
