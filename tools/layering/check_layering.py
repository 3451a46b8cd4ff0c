#!/usr/bin/env python3
"""Fails when a source folder includes a header that lives in a higher folder.

The layers, lowest first; a folder may include headers of its own layer and of lower ones.
A path is placed by its longest matching prefix.
"""
import os
import re
import sys

LAYERS = [
    ["core"],
    ["paperloom"],
    ["net", "cloud/client", "cloud/report"],
    ["panels", "addressbook", "cloud"],
    ["dialogs", "sitereport"],
    ["app"],
]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE = re.compile(r"\.(h|cpp)$")


def layer_of(path):
    """The layer of a path relative to the tree's root, or None outside every layer."""
    best, best_length = None, -1
    for level, prefixes in enumerate(LAYERS):
        for prefix in prefixes:
            if (path == prefix or path.startswith(prefix + "/")) and len(prefix) > best_length:
                best, best_length = level, len(prefix)
    return best


def sources(root):
    for prefixes in LAYERS:
        for prefix in prefixes:
            for folder, _, names in os.walk(os.path.join(root, prefix)):
                for name in names:
                    if SOURCE.search(name):
                        yield os.path.relpath(os.path.join(folder, name), root)


def header_places(root):
    """Header name -> the layers that hold a header of that name (files include by name)."""
    places = {}
    for path in set(sources(root)):
        if path.endswith(".h"):
            places.setdefault(os.path.basename(path), set()).add(layer_of(path))
    return places


def upward_includes(root):
    places = header_places(root)
    found = []
    for path in sorted(set(sources(root))):
        level = layer_of(path)
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                owners = places.get(os.path.basename(match.group(1)), set())
                # A header found in the including file's own layer or below is the one it means.
                if owners and min(owners) > level:
                    found.append(f"{path}:{number}: includes {match.group(1)} from a higher folder")
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    found = upward_includes(os.path.abspath(root))
    for line in found:
        print(line)
    print("layering: %d upward include(s)" % len(found))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
