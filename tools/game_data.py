"""What the bakes take from the game, read as the game reads it.

The texts and the puzzles are JSON that an editor may have saved with a byte order mark at the
start; the game's reader skips one there, and so does this. Which pages are secret is the game's
own episode table, and nowhere else.
"""

import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
EPISODES = ROOT / "src/episode/episodes.cpp"
EPISODE_COUNT = re.compile(r"kEpisodeCount = (\d+);")

# One row of the table: {pages, alphabet, track, track, {secret pages}, {hint pages}}.
EPISODE_ROW = re.compile(
    r"\{\s*\d+\s*,\s*keyMono\[\d+\]\s*,\s*\d+\s*,\s*\d+\s*,\s*\{([\d,\s]*)\}\s*,\s*\{[\d,\s]*\}\s*\}")


def read_json(path):
    return json.loads(Path(path).read_text(encoding="utf-8-sig"))


def secret_pages():
    """For each episode from the prologue on, its secret pages, counted from 1."""
    count = int(EPISODE_COUNT.search(EPISODES.with_suffix(".h").read_text(encoding="utf-8"))[1])
    rows = EPISODE_ROW.findall(EPISODES.read_text(encoding="utf-8"))
    if len(rows) != count:
        sys.exit(f"{EPISODES.relative_to(ROOT)}: found {len(rows)} rows of the episode table, "
                 f"not {count}, each as {{pages, keyMono[n], track, track, {{secret pages}}, "
                 "{hint pages}}")
    return [[int(page) for page in row.split(",") if page.strip()] for row in rows]
