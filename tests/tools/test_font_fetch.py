"""The font fetch: two merges of one package give the same files, whatever the time; a face
without glyph substitutions merges; offline, the fetch gives up within its bound."""
import filecmp
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

SOURCE_DIR = os.environ["CORDANE_SOURCE_DIR"]
TOOLS = os.path.join(SOURCE_DIR, "tools")
FETCH = os.path.join(TOOLS, "fetch-fonts.sh")
MERGE = os.path.join(TOOLS, "merge_font_subsets.py")


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, timeout=600, **options)


class FontFetchTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.package = run(["bash", FETCH, "--package"], check=True).stdout.strip()
        # From npm's cache only: a test never goes to the registry.
        packed = run(["npm", "pack", "--offline", "--silent", self.package], cwd=self.folder.name)
        if packed.returncode != 0:
            self.skipTest(f"{self.package} is not in npm's cache; tools/fetch-fonts.sh puts it there")
        self.archive = os.path.join(self.folder.name, packed.stdout.strip().splitlines()[-1])

    def tearDown(self):
        self.folder.cleanup()

    def merge(self, name, epoch):
        # fontTools stamps SOURCE_DATE_EPOCH, where set, in place of the clock's time.
        output = os.path.join(self.folder.name, name)
        result = run(["bash", FETCH, "--merge", self.archive, output],
                     env=dict(os.environ, SOURCE_DATE_EPOCH=str(epoch)))
        self.assertEqual(result.returncode, 0, result.stderr)
        return output

    def test_two_merges_give_the_same_files(self):
        first = self.merge("first", 1000000000)
        second = self.merge("second", 2000000000)
        names = sorted(os.listdir(first))
        self.assertEqual(names, ["FiraSans-Bold.woff", "FiraSans-BoldItalic.woff", "FiraSans-Italic.woff",
                                 "FiraSans-Regular.woff", "LICENSE"])
        self.assertEqual(sorted(os.listdir(second)), names)
        for name in names:
            with self.subTest(name):
                self.assertTrue(filecmp.cmp(os.path.join(first, name), os.path.join(second, name), shallow=False))


def make_face(path, characters):
    """Writes a WOFF face of one triangle per character, without glyph substitutions (no GSUB)."""
    names = [".notdef"] + [f"uni{ord(c):04X}" for c in characters]
    builder = FontBuilder(1000, isTTF=True)
    builder.setupGlyphOrder(names)
    builder.setupCharacterMap({ord(c): name for c, name in zip(characters, names[1:])})
    glyphs = {}
    for name in names:
        pen = TTGlyphPen(None)
        pen.moveTo((0, 0))
        pen.lineTo((250, 500))
        pen.lineTo((500, 0))
        pen.closePath()
        glyphs[name] = pen.glyph()
    builder.setupGlyf(glyphs)
    builder.setupHorizontalMetrics({name: (600, 0) for name in names})
    builder.setupHorizontalHeader(ascent=800, descent=-200)
    builder.setupNameTable({"familyName": "Subset", "styleName": "Regular"})
    builder.setupOS2()
    builder.setupPost()
    builder.font.flavor = "woff"
    builder.save(path)


class SubsetMergeTest(unittest.TestCase):
    def test_faces_without_glyph_substitutions_merge(self):
        with tempfile.TemporaryDirectory() as folder:
            latin = os.path.join(folder, "latin.woff")
            extended = os.path.join(folder, "latin-ext.woff")
            merged = os.path.join(folder, "merged.woff")
            make_face(latin, "AB")
            make_face(extended, "\u0141\u0142")
            result = run(["/usr/bin/python3", MERGE, merged, latin, extended])
            self.assertEqual(result.returncode, 0, result.stderr)
            font = TTFont(merged)
            self.assertEqual(font.flavor, "woff")
            self.assertNotIn("GSUB", font)
            self.assertEqual(sorted(font.getBestCmap()), [0x41, 0x42, 0x141, 0x142])


def fetch_limit_s():
    with open(FETCH) as script:
        return int(re.search(r"^fetch_limit_s=(\d+)$", script.read(), re.MULTILINE).group(1))


class OfflineFetchTest(unittest.TestCase):
    """The fetch in a network namespace of its own, with only loopback, and an empty npm cache."""

    # Beyond the fetch's own limit: bash's and npm's start on a loaded machine.
    START_SLACK_S = 15

    def setUp(self):
        if run(["unshare", "--net", "true"]).returncode != 0:
            self.skipTest("no network namespace of its own can be made (needs root)")
        self.folder = tempfile.TemporaryDirectory()
        # A copy of the tools: the fetch's target is then a folder of the test, never the checkout's fonts.
        self.tools = os.path.join(self.folder.name, "tools")
        os.makedirs(self.tools)
        for name in ("fetch-fonts.sh", "fira-sans.sha256", "merge_font_subsets.py"):
            shutil.copy(os.path.join(TOOLS, name), self.tools)
        self.npm_config = os.path.join(self.folder.name, "npmrc")
        open(self.npm_config, "w").close()

    def tearDown(self):
        self.folder.cleanup()

    def stalling_npm_folder(self):
        """A folder holding an npm that stalls on reading its configuration, and is otherwise npm."""
        folder = os.path.join(self.folder.name, "stalling")
        os.makedirs(folder)
        stand_in = os.path.join(folder, "npm")
        with open(stand_in, "w") as out:
            out.write("#!/bin/sh\n"
                      "for argument; do [ \"$argument\" = config ] && exec sleep 600; done\n"
                      f"exec {shutil.which('npm')} \"$@\"\n")
        os.chmod(stand_in, 0o755)
        return folder

    def fetch_offline(self, path, bound_s):
        """Runs the fetch without a network; returns (return code, stderr, seconds), or None past bound_s."""
        only_loopback = '[ "$(ip -o link show | wc -l)" -eq 1 ] || exit 99; ip link set lo up && exec bash "$0"'
        env = dict(os.environ, PATH=path, npm_config_cache=os.path.join(self.folder.name, "npm-cache"),
                   npm_config_userconfig=self.npm_config)
        start = time.monotonic()
        fetch = subprocess.Popen(["unshare", "--net", "bash", "-c", only_loopback,
                                  os.path.join(self.tools, "fetch-fonts.sh")],
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env,
                                 start_new_session=True)
        try:
            _, errors = fetch.communicate(timeout=bound_s)
        except subprocess.TimeoutExpired:
            os.killpg(fetch.pid, signal.SIGKILL)
            fetch.communicate()
            return None
        return fetch.returncode, errors, time.monotonic() - start

    def test_gives_up_within_its_bound(self):
        bound_s = fetch_limit_s() + self.START_SLACK_S
        cases = {"npm": os.environ["PATH"],
                 "npm stalling on its configuration": self.stalling_npm_folder() + os.pathsep + os.environ["PATH"]}
        for name, path in cases.items():
            with self.subTest(name):
                ended = self.fetch_offline(path, bound_s)
                self.assertIsNotNone(ended, f"the fetch was still running after {bound_s} s")
                code, errors, seconds = ended
                self.assertNotEqual(code, 99, "the namespace has more than loopback")
                self.assertEqual(code, 1, errors)
                self.assertIn("error: could not fetch", errors)
                self.assertFalse(os.path.exists(os.path.join(self.folder.name, "resources")))
                print(f"{name}: gave up after {seconds:.1f} s")


if __name__ == "__main__":
    unittest.main()
