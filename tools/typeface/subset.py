#!/usr/bin/env python3
"""Makes the part of the game's typeface that its own texts use: every character of the tables, the templates, the
art's texts and the code, with all of printable ASCII and the common Chinese punctuation, under a family name of its
own. What a player types beyond it is set in the whole typeface, which fontconfig falls back to."""

import argparse
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

# Which files of a folder hold texts that the game shows.
TEXT_SUFFIXES = {".json", ".xml", ".svg", ".txt", ".cpp", ".h"}
# Always kept, whether or not a text uses them today: ASCII for names and codes, the CJK punctuation and full-width
# forms that any Chinese sentence may bring.
ALWAYS = [(0x20, 0x7E), (0x3000, 0x303F), (0xFF01, 0xFF5E)]
# Pango takes the height of a line from the fonts that set its sample sentence for the text's language, Chinese here:
# a character of it that the subset lacked would bring in the whole face for that alone.
SAMPLE = "我能吞下玻璃而不伤身体。"
# The name records that carry the family: family, full name, PostScript name, typographic family.
FAMILY, FULL_NAME, POSTSCRIPT_NAME, TYPOGRAPHIC_FAMILY = 1, 4, 6, 16
STYLE = "Bold"


def characters_in(folders):
    found = set()
    for folder in folders:
        for path in sorted(Path(folder).rglob("*")):
            if path.is_file() and path.suffix in TEXT_SUFFIXES:
                found |= set(path.read_text(encoding="utf-8"))
    for first, last in ALWAYS:
        found |= {chr(code) for code in range(first, last + 1)}
    found |= set(SAMPLE)
    return {code for code in map(ord, found) if code >= 0x20}


def rename(font, family):
    names = font["name"]
    postscript = family.replace(" ", "") + "-" + STYLE
    for record in list(names.names):
        if record.nameID in (FAMILY, TYPOGRAPHIC_FAMILY):
            record.string = family
        elif record.nameID == FULL_NAME:
            record.string = f"{family} {STYLE}"
        elif record.nameID == POSTSCRIPT_NAME:
            record.string = postscript
        elif record.nameID == 17:
            record.string = STYLE


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--font", required=True, type=Path)
    parser.add_argument("--family", required=True)
    parser.add_argument("--output", required=True, type=Path)
    parser.add_argument("folders", nargs="+", type=Path)
    args = parser.parse_args()

    wanted = characters_in(args.folders)
    font = TTFont(args.font)
    missing = wanted - set(font.getBestCmap())
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(wanted))
    subsetter.subset(font)
    rename(font, args.family)
    args.output.parent.mkdir(parents=True, exist_ok=True)
    font.save(args.output)
    kept = len(font.getBestCmap())
    print(f"{args.output.name}: {kept} characters of {len(wanted)} wanted; {len(missing)} not in {args.font.name}")
    return 0 if kept else 1


if __name__ == "__main__":
    sys.exit(main())
