#!/usr/bin/python3
"""Cuts Debian's fonts down to the characters that the game shows, into assets/fonts/.

Run it whenever a text in assets/text/ changes. With no arguments it bakes every font; otherwise
the ones named, such as `sans` or `serif_ja`. It stops, writing nothing, at a character of a text
that a font being baked would need and its source lacks. Needs hb-subset (libharfbuzz-bin),
fontTools and the font packages named below.
"""

import json
import shutil
import subprocess
import sys
import unicodedata
from collections import defaultdict
from dataclasses import dataclass
from functools import cached_property
from pathlib import Path

from fontTools.ttLib import TTFont

from game_data import ASSETS, read_json

FONTS = ASSETS / "fonts"
SYSTEM_FONTS = Path("/usr/share/fonts")

PACKAGES = ["fonts-cabin", "fonts-vollkorn", "fonts-courier-prime", "fonts-noto-cjk"]

LATIN_FONTS = {
    "sans.otf": "opentype/cabin/Cabin-Regular.otf",
    "bold.otf": "opentype/cabin/Cabin-Bold.otf",
    "serif.ttf": "truetype/vollkorn/Vollkorn-Regular.ttf",
    "typewriter.otf": "opentype/courier-prime/Courier Prime.otf",
}
CJK_COLLECTIONS = {
    "sans": "opentype/noto/NotoSansCJK-Regular.ttc",
    "bold": "opentype/noto/NotoSansCJK-Bold.ttc",
    "serif": "opentype/noto/NotoSerifCJK-Bold.ttc",
}
# For each language: its face in a collection, and the names that it must be able to write.
REGIONS = {"ja": (0, ["日本語"]), "ko": (1, ["한국어"]), "zh": (2, ["简体中文", "奥斯卡灯塔"])}
# Each text, by the region whose faces the game asks first for what a Latin face lacks.
LANGUAGES = {"en": "ja", "ko": "ko", "zh": "zh", "ja": "ja"}
# The Latin faces' own regional faces; the typewriter has none and borrows the sans'.
LENDERS = {"sans": "sans", "bold": "bold", "serif": "serif", "typewriter": "sans"}
# From here on a character is the regional faces' to draw, as the game counts them.
FIRST_CJK = "\u2e80"
# Drawn by no face: the zero-width space and the word joiner.
INVISIBLE = set("\u200b\u2060")

ASCII = set(map(chr, range(0x20, 0x7F)))
LATIN_1 = ASCII | set(map(chr, range(0xA0, 0x100)))
# Also in the CJK fonts, which lend the arrows and have full-width forms of the rest.
MARKS = set("‐–—―‘’‚“”„†•…‹›′″€™−·×←↑→↓")
CJK_MARKS = set("\u3000、。，．：；！？（）「」『』【】《》〈〉・ーッ〜～")

# No Latin ligatures: players count letters. In the CJK fonts, ccmp joins two dashes into one.
LATIN_FEATURES = "kern,lnum"
CJK_FEATURES = "ccmp,fwid"

COPYRIGHT_AND_LICENCE_NAMES = "0,13,14"
FAMILY_NAME, STYLE_NAME, FULL_NAME, POSTSCRIPT_NAME = 1, 2, 4, 6


@dataclass
class Subset:
    file: Path
    source: Path
    characters: set
    features: str
    face: int = 0

    @cached_property
    def source_characters(self):
        return set(map(chr, TTFont(self.source, fontNumber=self.face, lazy=True).getBestCmap()))


def characters_of(language):
    """Every character in a language's texts, apart from the names in REGIONS.

    Those stay out of the other regions' fonts, so that they are always drawn in their own forms.
    """
    path = ASSETS / "text" / f"{language}.json"
    if not path.exists():
        return set()
    # Written out again, so that escapes such as \\u3042 count as the characters they stand for.
    text = json.dumps(read_json(path), ensure_ascii=False)
    for _, names in REGIONS.values():
        for name in names:
            text = text.replace(name, "")
    return set(text)


def subsets():
    # The game draws any character with a Latin face that has it, in every language.
    texts = set().union(*map(characters_of, LANGUAGES))
    for file, source in LATIN_FONTS.items():
        yield Subset(FONTS / file, SYSTEM_FONTS / source, LATIN_1 | MARKS | texts, LATIN_FEATURES)

    shared = MARKS | CJK_MARKS | characters_of("en")
    for language, (face, names) in REGIONS.items():
        characters = (shared | set("".join(names)) | characters_of(language)) - ASCII
        for style, source in CJK_COLLECTIONS.items():
            file = FONTS / f"{style}_{language}.otf"
            yield Subset(file, SYSTEM_FONTS / source, characters, CJK_FEATURES, face)


def owner_and_lender(character, latin, regional):
    """The face that must draw a character of a text, and the one that may stand in for it.

    A regional face lends a Latin one its marks, such as the arrows, but never a letter, which would
    stand out in another design.
    """
    if character >= FIRST_CJK:
        return regional, latin
    if unicodedata.category(character).startswith("L"):
        return latin, None
    return latin, regional


def lacking(known):
    """For each character of a text that a face would be without: the faces, and the texts."""
    faces, texts = defaultdict(set), defaultdict(set)
    for language, region in LANGUAGES.items():
        for character in characters_of(language) - INVISIBLE:
            for latin, style in LENDERS.items():
                regional = known[f"{style}_{region}"]
                owner, lender = owner_and_lender(character, known[latin], regional)
                if not any(character in face.source_characters for face in (owner, lender) if face):
                    faces[character].add(owner.file.name)
                    texts[character].add(f"{language}.json")
    return [(character, faces[character], texts[character]) for character in sorted(faces)]


def check(known, names):
    """Stops, with a line for each character, if a face being baked would lack one."""
    lines = [f"U+{ord(character):04X} ({character}), used in {', '.join(sorted(texts))}, "
             f"is not in the source of {' or '.join(sorted(faces & names))}"
             for character, faces, texts in lacking(known) if faces & names]
    if lines:
        sys.exit("\n".join(lines))


def cut(subset):
    codes = ",".join(f"{ord(character):x}" for character in sorted(subset.characters))
    subprocess.run(
        ["hb-subset", f"--font-file={subset.source}", f"--face-index={subset.face}",
         f"--unicodes={codes}", f"--layout-features={subset.features}",
         f"--name-IDs={COPYRIGHT_AND_LICENCE_NAMES}", "--drop-tables+=BASE,VORG,vhea,vmtx",
         "--no-hinting", "--desubroutinize", "--notdef-outline", f"--output-file={subset.file}"],
        check=True)


def rename(file):
    """A subset is a modified font, which the Open Font License bars from using a reserved name."""
    family = "Oska " + file.stem.replace("_", " ").title()
    postscript = family.replace(" ", "")
    font = TTFont(file, recalcTimestamp=False, recalcBBoxes=False)
    names = {FAMILY_NAME: family, STYLE_NAME: "Regular", FULL_NAME: family,
             POSTSCRIPT_NAME: postscript}
    for name_id, name in names.items():
        font["name"].setName(name, name_id, platformID=3, platEncID=1, langID=0x409)
    if "CFF " in font:
        outlines = font["CFF "].cff
        top = outlines.topDictIndex[0]
        outlines.fontNames = [postscript]
        top.FamilyName = top.FullName = family
    font.save(file)


def copy_licences():
    folder = FONTS / "licences"
    folder.mkdir(parents=True, exist_ok=True)
    for package in PACKAGES:
        shutil.copyfile(f"/usr/share/doc/{package}/copyright", folder / f"{package}.txt")


def main(names):
    known = {subset.file.stem: subset for subset in subsets()}
    if unknown := set(names) - set(known):
        sys.exit(f"No such font: {', '.join(sorted(unknown))}")
    names = names or list(known)
    check(known, {known[name].file.name for name in names})
    copy_licences()
    for name in names:
        cut(known[name])
        rename(known[name].file)
        print(f"{known[name].file.name}: {known[name].file.stat().st_size // 1024} KB")


if __name__ == "__main__":
    main(sys.argv[1:])
