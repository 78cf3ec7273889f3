#!/usr/bin/python3
"""Lays out the English pages and credit pages for the letter board.

Reads assets/text/en.json, and which pages are secret from the game's episode table, and writes
assets/text/cipher.json; with --check it writes nothing and fails if that file is stale. The board
fills its rows by count alone, so every row is padded here with blank cards ("/"). A space takes no
card, "&" brackets a key word and "#" starts a secret page.
"""

import functools
import json
import re
import sys
from pathlib import Path
from typing import NamedTuple

from game_data import ASSETS, read_json, secret_pages

ENGLISH = ASSETS / "text/en.json"
BOARD_TEXTS = ASSETS / "text/cipher.json"

PAGE_TERM = re.compile(r"CHA(\d+)_(\d+)")
CREDIT_TERM = re.compile(r"CREDITS_[1-7]")
KEY_WORD_TAG = re.compile(r"<color=#48a1fc>|</color>")
MARKS = "?!.,'\"—-:;"
STRANGER = re.compile(f"[^A-Z& {re.escape(MARKS)}]")
# A capital standing alone with its point, as in "R. KESTO", is a name's initial and not the end of
# a sentence; it keeps to the word after it. A key letter, as in "&M&.", is only a letter.
INITIAL = re.compile(r"[A-Z]\.")

# High enough that a sentence starts a new row whenever the board has room for it.
RUN_ON_COST = 256


class Board(NamedTuple):
    rows: int
    columns: int
    gaps: int  # More word gaps than this push a row out of the frame.


SHORT = Board(rows=5, columns=12, gaps=5)
LONG = Board(rows=7, columns=16, gaps=6)


def count_cards(text):
    return sum(symbol not in " &#" for symbol in text)


def count_marks(text):
    return sum(symbol in MARKS for symbol in text)


def wrap(words, board, separator, indent_at):
    """The most even rows that fit the board, or None. A row that starts with word number n has
    indent_at(n) blank cards before it."""

    @functools.cache
    def best(start, rows_left):
        if start == len(words):
            return 0, ()
        choices = []
        last_end = min(start + board.gaps + 1, len(words)) if rows_left else start
        for end in range(start + 1, last_end + 1):
            if end < len(words) and INITIAL.fullmatch(words[end - 1]):
                continue
            row = "/" * indent_at(start) + separator.join(words[start:end])
            spare = board.columns - count_cards(row)
            if spare >= 0 and (rest := best(end, rows_left - 1)):
                ends = [word for word in words[start : end - 1] if not INITIAL.fullmatch(word)]
                run_ons = sum(word[-1] in ".?!" for word in ends)
                choices.append((spare**2 + RUN_ON_COST * run_ons + rest[0], (row, *rest[1])))
        return min(choices, default=None)

    found = best(0, board.rows)
    return found and found[1]


def plain_rows(words, board):
    return wrap(words, board, " ", lambda start: 0)


def secret_rows(words, board):
    """Enciphering drops every mark and so pulls the later cards back. A row indented by at least
    the number of marks above it keeps its words whole in both views. One margin for all rows looks
    best; where that is too wide, the rows step in."""
    marks_before = [count_marks("".join(words[:start])) for start in range(len(words))]
    for margin in range(marks_before[-1], -1, -1):
        if rows := wrap(words, board, " ", lambda start: max(margin, marks_before[start])):
            return rows
    return None


def credit_rows(words, board):
    """Centred, with blank cards between the words: in the credits, cards do not slide apart."""
    rows = wrap(words, board, "/", lambda start: 0)
    return rows and ["/" * ((board.columns - count_cards(row)) // 2) + row for row in rows]


def lay_out(term, text, make_rows):
    """Fills the smallest board that holds the text. Padding it to the last card keeps a long page
    on the long board when it is enciphered."""
    symbols = KEY_WORD_TAG.sub("&", text).upper()
    if stranger := STRANGER.search(symbols):
        sys.exit(f"{term}: the board has no card for {stranger[0]!r}")
    for board in SHORT, LONG:
        if rows := make_rows(symbols.split(), board):
            above = (board.rows - len(rows)) // 2
            rows = [""] * above + list(rows) + [""] * (board.rows - len(rows) - above)
            return " ".join(row + "/" * (board.columns - count_cards(row)) for row in rows)
    sys.exit(f"{term}: too long for the board")


def board_texts(english, secrets):
    texts = {}
    for term, text in english.items():
        if CREDIT_TERM.fullmatch(term):
            texts[term] = lay_out(term, text, credit_rows)
        elif page := PAGE_TERM.fullmatch(term):
            if int(page[2]) in secrets[int(page[1])]:
                texts[term] = "#" + lay_out(term, text, secret_rows)
            else:
                texts[term] = lay_out(term, text, plain_rows)
    return texts


def main():
    baked = board_texts(read_json(ENGLISH), secret_pages())
    if "--check" not in sys.argv[1:]:
        BOARD_TEXTS.write_text(json.dumps(baked, indent=2, ensure_ascii=False) + "\n", "utf-8")
    elif read_json(BOARD_TEXTS) != baked:
        sys.exit(f"{BOARD_TEXTS.name} is stale: run tools/{Path(__file__).name}")


if __name__ == "__main__":
    main()
