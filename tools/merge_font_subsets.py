#!/usr/bin/python3
"""Merges the character subsets of one font face into a single WOFF file.

Qt keeps only one file per family, weight and style, so the subsets of a face
(Latin, Latin extended) must be one file for all their characters to print in it.
Usage: merge_font_subsets.py OUTPUT.woff SUBSET.woff...
"""
import sys

from fontTools.merge import Merger


def main(arguments):
    if len(arguments) < 3:
        sys.exit(__doc__)
    output, *subsets = arguments[1:]
    font = Merger().merge(subsets)
    font.flavor = "woff"
    font.save(output)


if __name__ == "__main__":
    main(sys.argv)
