"""The font fetch: two merges of one package give the same files, whatever the time."""
import filecmp
import os
import subprocess
import tempfile
import unittest

SOURCE_DIR = os.environ["CORDANE_SOURCE_DIR"]
FETCH = os.path.join(SOURCE_DIR, "tools", "fetch-fonts.sh")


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


if __name__ == "__main__":
    unittest.main()
