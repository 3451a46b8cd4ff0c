"""README.md and docs/: every relative link resolves, every document is on the README's list and the
layout table names each top-level folder that git tracks once, and no folder that does not exist.
A small tree shows what the check refuses."""
import fnmatch
import itertools
import os
import re
import subprocess
import tempfile
import unittest

SOURCE_DIR = os.environ["CORDANE_SOURCE_DIR"]

FENCE = re.compile(r"^\s*(```|~~~)")
CODE_SPAN = re.compile(r"(`+).*?\1")
LINK = re.compile(r"!?\[[^\]]*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
HEADING = re.compile(r"^#{1,6}\s+(.*?)\s*#*\s*$")
EXTERNAL = re.compile(r"^[a-zA-Z][a-zA-Z0-9+.-]*:")


def prose_lines(text):
    """The lines outside fenced code blocks, with their numbers."""
    in_fence = False
    for number, line in enumerate(text.splitlines(), 1):
        if FENCE.match(line):
            in_fence = not in_fence
        elif not in_fence:
            yield number, line


def heading_anchor(heading):
    """GitHub's anchor of a heading: its text lower-cased, punctuation dropped, blanks as hyphens."""
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading).replace("`", "")
    return "".join(c for c in text.lower() if c.isalnum() or c in "-_ ").replace(" ", "-")


def anchors(text):
    found = set()
    for _, line in prose_lines(text):
        match = HEADING.match(line)
        if match:
            anchor = heading_anchor(match.group(1))
            unique, count = anchor, 0
            while unique in found:
                count += 1
                unique = f"{anchor}-{count}"
            found.add(unique)
    return found


def read(path):
    with open(path, encoding="utf-8") as source:
        return source.read()


def documents(root):
    docs = os.path.join(root, "docs")
    names = sorted(n for n in os.listdir(docs) if n.endswith(".md")) if os.path.isdir(docs) else []
    return [os.path.join(root, "README.md")] + [os.path.join(docs, n) for n in names]


def links(text):
    for number, line in prose_lines(text):
        for match in LINK.finditer(CODE_SPAN.sub("", line)):
            yield number, match.group(1)


def link_faults(root, path):
    faults = []
    for number, target in links(read(path)):
        if EXTERNAL.match(target):
            continue
        where = f"{os.path.relpath(path, root)}:{number}: {target}"
        file_part, _, anchor = target.partition("#")
        linked = os.path.normpath(os.path.join(os.path.dirname(path), file_part)) if file_part else path
        if not os.path.exists(linked):
            faults.append(f"{where}: no such file")
        elif anchor and linked.endswith(".md") and anchor not in anchors(read(linked)):
            faults.append(f"{where}: no heading with that anchor")
    return faults


def layout_rows(readme):
    """The first cells of the table under the README's heading "Layout", below its header."""
    rows, in_section = [], False
    for _, line in prose_lines(readme):
        heading = HEADING.match(line)
        if heading:
            in_section = heading.group(1).strip() == "Layout"
        elif in_section and line.startswith("|"):
            rows.append(line.strip("|").split("|")[0].strip())
    return [row for row in rows[1:] if not set(row) <= set("-: ")]


def tracked_files(root):
    """The files git tracks in root when root is the top of a git checkout, else None."""
    try:
        top = subprocess.run(["git", "-C", root, "rev-parse", "--show-toplevel"], capture_output=True, text=True)
        if top.returncode != 0 or os.path.realpath(top.stdout.strip()) != os.path.realpath(root):
            return None
        tracked = subprocess.run(["git", "-C", root, "ls-files", "-z"], capture_output=True, text=True, check=True)
    except FileNotFoundError:
        return None
    return [path for path in tracked.stdout.split("\0") if path]


def ignored_by_gitignore(root, folder):
    """Whether the top-level .gitignore leaves the top-level folder out: the last of its patterns
    that matches the name decides (one with a slash inside names a deeper path)."""
    ignored = False
    path = os.path.join(root, ".gitignore")
    lines = read(path).splitlines() if os.path.isfile(path) else []
    for line in lines:
        pattern = line.strip()
        if not pattern or pattern.startswith("#"):
            continue
        negated = pattern.startswith("!")
        pattern = pattern.lstrip("!").lstrip("/").rstrip("/")
        if "/" not in pattern and fnmatch.fnmatchcase(folder, pattern):
            ignored = not negated
    return ignored


def top_folders(root):
    """The top-level folders that hold a file tracked by git, hidden ones left out; outside a git
    checkout (a tree from git archive), the folders there that the .gitignore does not leave out."""
    tracked = tracked_files(root)
    if tracked is not None:
        return {path.split("/")[0] for path in tracked if "/" in path and not path.startswith(".")}
    return {name for name in os.listdir(root) if not name.startswith(".")
            and os.path.isdir(os.path.join(root, name)) and not ignored_by_gitignore(root, name)}


def layout_faults(root, rows):
    if not rows:
        return ["README.md: no layout table under the heading Layout"]
    faults = [f"README.md: layout row {row} appears {rows.count(row)} times"
              for row in sorted(set(rows)) if rows.count(row) > 1]
    folders = {row: row.strip("`").rstrip("/") for row in rows}
    faults += [f"README.md: layout row {row} names no folder"
               for row in sorted(set(rows)) if not os.path.isdir(os.path.join(root, folders[row]))]
    faults += [f"README.md: the layout table lacks `{folder}/`"
               for folder in sorted(top_folders(root) - set(folders.values()))]
    return faults


def doc_faults(root):
    paths = documents(root)
    faults = [fault for path in paths for fault in link_faults(root, path)]
    readme = read(paths[0])
    faults += layout_faults(root, layout_rows(readme))
    listed = {os.path.normpath(os.path.join(root, target.partition("#")[0]))
              for _, target in links(readme) if not EXTERNAL.match(target)}
    faults += [f"README.md: does not list {os.path.relpath(path, root)}"
               for path in paths[1:] if path not in listed]
    return faults


README = """# Tool

## Layout

| folder | what it holds |
|---|---|
| `core/` | the core |
| `docs/` | the documents |
| `tools/` | scripts |

See [design](docs/design.md), [the layers](docs/design.md#the-layers-and-what-each-may-use)
and [the tools](tools/).
"""

DESIGN = """# Design

## The layers and what each may use

Back to the [layout](../README.md#layout); `[not a link](nowhere.md)`.

```
[not a link either](nowhere.md)
```
"""


# Beside the documents: the folders of the table, a hidden folder and a build folder git ignores.
OTHER_FILES = {"core/core.cpp": "", "tools/x.sh": "", ".ci/run": "", ".gitignore": "build/\n",
               "build/CMakeCache.txt": ""}


def small_tree_faults(files, tracked):
    """The faults of a tree holding the given files: a git checkout tracking all that git does not
    ignore, or a plain folder, as git archive leaves."""
    with tempfile.TemporaryDirectory() as folder:
        for path, text in files.items():
            full = os.path.join(folder, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)
        if tracked:
            subprocess.run(["git", "init", "-q", folder], check=True)
            subprocess.run(["git", "-C", folder, "add", "-A"], check=True)
        return doc_faults(folder)


class DocLinksTest(unittest.TestCase):
    def test_the_project_documents_hold(self):
        self.assertEqual(doc_faults(SOURCE_DIR), [])

    def test_small_trees(self):
        cases = [
            # (what, README, design document, fault expected or None)
            ("links resolve", README, DESIGN, None),
            ("missing file", README.replace("docs/design.md)", "docs/desing.md)"), DESIGN,
             "README.md:11: docs/desing.md: no such file"),
            ("missing anchor", README.replace("#the-layers", "#layers"), DESIGN,
             "README.md:11: docs/design.md#layers-and-what-each-may-use: no heading with that anchor"),
            ("anchor back to the README", README, DESIGN.replace("#layout", "#folders"),
             "docs/design.md:5: ../README.md#folders: no heading with that anchor"),
            ("a row twice", README.replace("| `tools/` | scripts |", "| `tools/` | scripts |\n| `tools/` | tests |"),
             DESIGN, "README.md: layout row `tools/` appears 2 times"),
            ("document not listed", README.replace(
                "[design](docs/design.md), [the layers](docs/design.md#the-layers-and-what-each-may-use)\nand ", ""),
             DESIGN, "README.md: does not list docs/design.md"),
            ("no layout table", README.replace("## Layout", "## Folders"), DESIGN,
             "README.md: no layout table under the heading Layout"),
            ("a row for a missing folder",
             README.replace("| `tools/` | scripts |", "| `tools/` | scripts |\n| `gone/` | none |"), DESIGN,
             "README.md: layout row `gone/` names no folder"),
            ("a folder not in the table", README.replace("| `core/` | the core |\n", ""), DESIGN,
             "README.md: the layout table lacks `core/`"),
        ]
        for (what, readme, design, fault), tracked in itertools.product(cases, (True, False)):
            with self.subTest(what, tracked=tracked):
                faults = small_tree_faults({"README.md": readme, "docs/design.md": design, **OTHER_FILES}, tracked)
                if fault is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertIn(fault, faults)

    def test_a_tree_from_git_archive(self):
        """The project's last commit as git archive exports it, without git's index."""
        if tracked_files(SOURCE_DIR) is None:
            self.skipTest("the source folder is not a git checkout, so there is no commit to export")
        with tempfile.TemporaryDirectory() as folder:
            archive = subprocess.run(["git", "-C", SOURCE_DIR, "archive", "HEAD"], capture_output=True, check=True)
            subprocess.run(["tar", "-x", "-C", folder], input=archive.stdout, check=True)
            os.makedirs(os.path.join(folder, "build"))
            self.assertEqual(doc_faults(folder), [])

    def test_folders_gitignore_leaves_out(self):
        cases = [
            # (what, .gitignore, folder, left out)
            ("anchored folder pattern", "/build*/\n", "build-clang", True),
            ("plain name", "build\n", "build", True),
            ("other name", "/build*/\n", "core", False),
            ("comment", "# build\n", "build", False),
            ("taken back", "build*\n!build-kept\n", "build-kept", False),
            ("deeper path", "/resources/fonts/\n", "resources", False),
        ]
        for what, gitignore, name, left_out in cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                with open(os.path.join(folder, ".gitignore"), "w", encoding="utf-8") as out:
                    out.write(gitignore)
                self.assertEqual(ignored_by_gitignore(folder, name), left_out)

    def test_heading_anchors(self):
        cases = [
            ("Test LAN", "test-lan"),
            ("The `tools/` folder", "the-tools-folder"),
            ("Build, options and sanitizers", "build-options-and-sanitizers"),
            ("Start-up (`app/`) — threads", "start-up-app--threads"),
            ("CORDANE_CLOUD_HOST", "cordane_cloud_host"),
            ("[Paperloom](x.md) exports", "paperloom-exports"),
        ]
        for heading, anchor in cases:
            with self.subTest(heading):
                self.assertEqual(heading_anchor(heading), anchor)

    def test_a_heading_twice_gets_a_number(self):
        self.assertEqual(anchors("## Tests\n\n## Tests\n"), {"tests", "tests-1"})


if __name__ == "__main__":
    unittest.main()
