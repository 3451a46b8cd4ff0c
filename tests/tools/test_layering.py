"""The layering check: the real tree passes; a small tree shows what it refuses."""
import os
import subprocess
import sys
import tempfile
import unittest

SOURCE_DIR = os.environ["CORDANE_SOURCE_DIR"]
CHECKER = os.path.join(SOURCE_DIR, "tools", "layering", "check_layering.py")


def run_checker(root):
    return subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)


class SmallTree:
    """A tree of empty headers and sources, each given with the names it includes."""

    def __init__(self, files):
        self.folder = tempfile.TemporaryDirectory()
        for path, includes in files.items():
            full = os.path.join(self.folder.name, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as out:
                out.writelines(f'#include "{name}"\n' for name in includes)

    def check(self):
        return run_checker(self.folder.name)


class LayeringTest(unittest.TestCase):
    def test_the_project_has_no_upward_include(self):
        result = run_checker(SOURCE_DIR)
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_includes(self):
        cases = [
            # (what, including file, header it includes, refused)
            ("engine includes a panel", "net/engine.cpp", "panels/panel.h", True),
            ("panel includes an app header", "panels/panel.cpp", "app/window.h", True),
            ("header includes a dialog", "net/engine.h", "dialogs/dialog.h", True),
            ("engine includes a cloud widget", "net/engine.cpp", "cloud/wizard/page.h", True),
            ("engine includes the cloud client", "net/engine.cpp", "cloud/client/client.h", False),
            ("dialog includes a panel", "dialogs/dialog.cpp", "panels/panel.h", False),
            ("address book includes a panel", "addressbook/book.cpp", "panels/panel.h", False),
            ("app includes everything", "app/window.cpp", "sitereport/report.h", False),
            ("unknown header", "core/model.cpp", "QString", False),
        ]
        for what, including, header, refused in cases:
            with self.subTest(what):
                tree = SmallTree({including: [os.path.basename(header)], header: []})
                result = tree.check()
                self.assertEqual(result.returncode != 0, refused, result.stdout)
                if refused:
                    self.assertIn(f"{including}:1: includes {os.path.basename(header)}", result.stdout)

    def test_a_name_held_in_a_lower_folder_is_that_one(self):
        tree = SmallTree({"net/engine.cpp": ["record.h"], "net/record.h": [], "dialogs/record.h": []})
        self.assertEqual(tree.check().returncode, 0)


if __name__ == "__main__":
    unittest.main()
