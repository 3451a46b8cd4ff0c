#!/usr/bin/python3
"""Merges the character subsets of one font face into a single WOFF file.

Qt keeps only one file per family, weight and style, so the subsets of a face
(Latin, Latin extended) must be one file for all their characters to print in it.
The glyph substitutions (ligatures, contextual forms) are left out: Qt's PDF writer
maps a substituted glyph to no character, so its letters would vanish from the
PDF's text.
The merged file keeps the first subset's creation and change times, so the same
subsets always give the same bytes.
Usage: merge_font_subsets.py OUTPUT.woff SUBSET.woff...
"""
import sys

from fontTools.merge import Merger
from fontTools.ttLib import TTFont


def main(arguments):
    if len(arguments) < 3:
        sys.exit(__doc__)
    output, *subsets = arguments[1:]
    font = Merger().merge(subsets)
    if "GSUB" in font:
        del font["GSUB"]
    source = TTFont(subsets[0])["head"]
    font["head"].created = source.created
    font["head"].modified = source.modified
    font.recalcTimestamp = False
    font.flavor = "woff"
    font.save(output)


if __name__ == "__main__":
    main(sys.argv)
