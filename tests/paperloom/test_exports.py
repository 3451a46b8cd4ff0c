"""Paperloom's shared library exports its API classes and nothing else (no core or Qt template code)."""
import os
import re
import subprocess
import sys
import unittest

SOURCE_DIR = os.environ["CORDANE_SOURCE_DIR"]
LIBRARY = os.environ["PAPERLOOM_LIBRARY"]
API_CLASS = re.compile(r"^\s*class\s+PAPERLOOM_EXPORT\s+(\w+)", re.MULTILINE)
# What the linker itself defines in every shared library.
LINKER_SYMBOLS = {"_init", "_fini", "__bss_start", "_edata", "_end"}
# The forms in which the compiler names a class's members and data.
CLASS_PREFIXES = ("", "vtable for ", "typeinfo for ", "typeinfo name for ", "VTT for ",
                  "non-virtual thunk to ", "virtual thunk to ", "guard variable for ")


def api_classes():
    """The classes the library's headers mark with PAPERLOOM_EXPORT."""
    found = set()
    for folder, _, names in os.walk(os.path.join(SOURCE_DIR, "paperloom")):
        for name in names:
            if name.endswith(".h"):
                with open(os.path.join(folder, name), encoding="utf-8") as header:
                    found.update(API_CLASS.findall(header.read()))
    return found


def exported_symbols(library):
    result = subprocess.run(["nm", "-D", "-C", "--defined-only", library],
                            capture_output=True, text=True, check=True)
    # Lines are "ADDRESS TYPE NAME"; the name may hold blanks.
    return [line.split(" ", 2)[2] for line in result.stdout.splitlines() if line.count(" ") >= 2]


def belongs_to(symbol, classes):
    if symbol in LINKER_SYMBOLS:
        return True
    for prefix in CLASS_PREFIXES:
        if symbol.startswith(prefix):
            rest = symbol[len(prefix):]
            if any(rest == name or rest.startswith(name + "::") for name in classes):
                return True
    return False


class ExportsTest(unittest.TestCase):
    def test_only_the_api_is_exported(self):
        classes = api_classes()
        self.assertIn("Paperloom", classes)
        self.assertIn("LoomReport", classes)
        symbols = exported_symbols(LIBRARY)
        self.assertTrue(any(symbol.startswith("Paperloom::") for symbol in symbols), symbols[:20])
        outside = sorted(symbol for symbol in symbols if not belongs_to(symbol, classes))
        if outside:
            self.fail("%d exported symbols outside the API, first:\n%s"
                      % (len(outside), "\n".join(outside[:40])))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + ["-v"])
