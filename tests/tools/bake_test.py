#!/usr/bin/python3
"""The README's steps for changing a page, the secret pages and a picture, each taken on a copy of
what the bakes read, as a contributor would take it: edit a source, run the bakes, look at what
they made.

    tests/tools/bake_test.py              every step
    tests/tools/bake_test.py APage        one
"""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from shutil import copy2, copytree, ignore_patterns

from fontTools.ttLib import TTFont
from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
from game_data import EPISODE_ROW  # noqa: E402  (the bakes' own reading of the episode table)

TEXTS = ("text/en.json", "text/ko.json", "text/zh.json", "text/ja.json", "text/cipher.json")
# What the bakes of the board texts, the clues and the fonts read and write.
PAGE_SOURCES = ("assets/text", "assets/puzzles.json", "assets/art/clues", "assets/fonts",
                "src/episode/episodes.h", "src/episode/episodes.cpp")
BYTE_ORDER_MARK = "\ufeff".encode()


class Checkout:
    """A copy of the tools and of the given paths, in a folder that goes when the test ends."""

    def __init__(self, test, *paths):
        folder = tempfile.TemporaryDirectory(prefix="oska-bake-")
        test.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        for path in ("tools", *paths):
            if (ROOT / path).is_dir():
                copytree(ROOT / path, self.root / path, ignore=ignore_patterns("__pycache__"))
            else:
                (self.root / path).parent.mkdir(parents=True, exist_ok=True)
                copy2(ROOT / path, self.root / path)

    def bake(self, kind, *arguments):
        """Runs one of the kinds that tools/bake runs: its exit status, and what it said is wrong."""
        done = subprocess.run([self.root / f"tools/bake_{kind}.py", *arguments],
                              capture_output=True, text=True)
        return done.returncode, done.stderr.strip()

    def bake_all(self, test, *kinds):
        """Each must pass without a word of warning."""
        for kind in kinds:
            test.assertEqual(self.bake(kind), (0, ""), kind)

    def set_term(self, path, term, value):
        """A term given its own words here, so that a test holds whatever the shipped page says."""
        texts = self.json(path)
        texts[term] = value
        (self.root / path).write_text(json.dumps(texts, ensure_ascii=False, indent=2),
                                      encoding="utf-8")

    def replace_episode_row(self, episode, rewrite):
        """The table's row of the episode, as `rewrite` makes it of the row's match."""
        file = self.root / "src/episode/episodes.cpp"
        text = file.read_text(encoding="utf-8")
        row = list(EPISODE_ROW.finditer(text))[episode]
        file.write_text(text[:row.start()] + rewrite(row) + text[row.end():], encoding="utf-8")

    def add_byte_order_mark(self, path):
        """Once: a second mark would be a character, where JSON has no place for one."""
        file = self.root / path
        file.write_bytes(BYTE_ORDER_MARK + file.read_bytes().removeprefix(BYTE_ORDER_MARK))

    def json(self, path):
        return json.loads((self.root / path).read_text(encoding="utf-8"))


def bar_heights(checkout):
    return checkout.json("assets/art/clues/graph.json")


class APage(unittest.TestCase):
    def test_a_page_of_log_7_is_laid_out_counted_into_the_graph_and_given_its_characters(self):
        checkout = Checkout(self, *PAGE_SOURCES)
        checkout.set_term("assets/text/en.json", "CHA7_9", "I count to forty-one.")
        checkout.bake_all(self, "board_texts", "clues")
        before = bar_heights(checkout)
        checkout.set_term("assets/text/en.json", "CHA7_9", "I count to forty-two.")
        checkout.set_term("assets/text/ja.json", "CHA7_9", "鰯を四十二まで数える。")
        self.assertNotIn(ord("鰯"), TTFont(checkout.root / "assets/fonts/sans_ja.otf").getBestCmap())

        checkout.bake_all(self, "board_texts", "clues", "fonts")

        self.assertIn("FORTY-TWO.", checkout.json("assets/text/cipher.json")["CHA7_9"])
        # Log 7 shows T and W as C and M, and N and E as V and P.
        changed = {letter: count - before[letter]
                   for letter, count in bar_heights(checkout).items() if count != before[letter]}
        self.assertEqual(changed, {"C": 1, "M": 1, "V": -1, "P": -1})
        for font in "sans_ja.otf", "serif_ja.otf":
            self.assertIn(ord("鰯"), TTFont(checkout.root / "assets/fonts" / font).getBestCmap())

    def test_a_page_with_a_character_that_no_card_has_stops_the_bake_at_its_term(self):
        checkout = Checkout(self, *PAGE_SOURCES)
        checkout.set_term("assets/text/en.json", "CHA7_9", "I count to 41.")
        self.assertEqual(checkout.bake("board_texts"),
                         (1, "CHA7_9: the board has no card for '4'"))


class ATextWithAByteOrderMark(unittest.TestCase):
    """Some editors start a UTF-8 file with a byte order mark. The game reads past it."""

    def test_is_baked_as_the_same_text_without_one(self):
        plain, marked = Checkout(self, *PAGE_SOURCES), Checkout(self, *PAGE_SOURCES)
        for text in (*TEXTS, "puzzles.json"):
            marked.add_byte_order_mark(f"assets/{text}")

        for checkout in plain, marked:
            checkout.bake_all(self, "board_texts", "clues", "fonts")

        baked = ["text/cipher.json", "art/clues/graph.json", "art/clues/graph.png",
                 *(font.relative_to(ROOT / "assets") for font in ROOT.glob("assets/fonts/*.*tf"))]
        for path in baked:
            self.assertEqual((marked.root / "assets" / path).read_bytes(),
                             (plain.root / "assets" / path).read_bytes(), path)
        marked.add_byte_order_mark("assets/text/cipher.json")
        self.assertEqual(marked.bake("board_texts", "--check"), (0, ""))


class TheSecretPages(unittest.TestCase):
    """They are the game's episode table, and the bakes read them there."""

    def test_a_page_made_secret_in_the_table_is_laid_out_as_one_and_counted_into_the_graph(self):
        checkout = Checkout(self, *PAGE_SOURCES)
        before = bar_heights(checkout)
        board_before = checkout.json("assets/text/cipher.json")
        secret = {term for term, page in board_before.items()
                  if term.startswith("CHA7_") and page.startswith("#")}
        # The plain page just before the log's first secret one.
        page = min(int(term.removeprefix("CHA7_")) for term in secret) - 1
        made_secret = f"CHA7_{page}"

        def with_the_page(row):
            pages = sorted({*(int(p) for p in row[1].split(",") if p.strip()), page})
            listed = ", ".join(map(str, pages))
            return row[0][:row.start(1) - row.start()] + listed + row[0][row.end(1) - row.start():]

        checkout.replace_episode_row(7, with_the_page)
        checkout.bake_all(self, "board_texts", "clues")

        board = checkout.json("assets/text/cipher.json")
        self.assertEqual({term for term, text in board.items()
                          if term.startswith("CHA7_") and text.startswith("#")},
                         secret | {made_secret})
        letters = sum(symbol.isalpha() for symbol in board[made_secret])
        self.assertEqual(sum(bar_heights(checkout).values()) - sum(before.values()), letters)

    def test_a_table_that_cannot_be_read_stops_the_bake_naming_the_file(self):
        checkout = Checkout(self, *PAGE_SOURCES)
        checkout.replace_episode_row(6, lambda row: "kLog6")
        status, line = checkout.bake("board_texts")
        self.assertEqual(status, 1)
        self.assertRegex(line, r"^src/episode/episodes.cpp: found 10 rows of the episode table")


SQUARE = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 12 8"><rect width="6" height="8"/></svg>'


class APicture(unittest.TestCase):
    def test_in_a_new_folder_is_baked_at_four_pixels_a_unit(self):
        checkout = Checkout(self, "assets/art/shared.svg")
        (checkout.root / "assets/art/mine").mkdir()
        (checkout.root / "assets/art/mine/badge.svg").write_text(SQUARE, encoding="utf-8")

        checkout.bake_all(self, "art")

        with Image.open(checkout.root / "assets/art/mine/badge.png") as baked:
            picture = baked.convert("RGBA")
        self.assertEqual(picture.size, (48, 32))
        self.assertEqual([picture.getpixel((x, 16))[3] for x in (0, 23, 24, 47)], [255, 255, 0, 0])

    def test_outside_a_folder_stops_the_bake_naming_it(self):
        checkout = Checkout(self, "assets/art/shared.svg")
        for path in "badge.svg", "mine/deeper/badge.svg":
            (checkout.root / "assets/art" / path).parent.mkdir(parents=True, exist_ok=True)
            (checkout.root / "assets/art" / path).write_text(SQUARE, encoding="utf-8")
            with self.subTest(path):
                self.assertEqual(checkout.bake("art"), (1, f"bake_art: {path} is not in a folder "
                                                        "of assets/art/, so no scene could name it"))
            (checkout.root / "assets/art" / path).unlink()


if __name__ == "__main__":
    unittest.main()
