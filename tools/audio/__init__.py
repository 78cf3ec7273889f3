"""The game's audio workshop: effects, mastering and measuring."""
