"""Paperloom's shared library exports its API classes and nothing else (no core or Qt template code).

The one other thing it may export is the type information of types outside the project (Qt's classes,
the standard library, built-in and function types made of those and the API classes): a build that
needs it (UndefinedBehaviorSanitizer's function and object-type checks) emits it with vague linkage
and keeps it visible, so that every module of the process shares one copy, as the checks require."""
import os
import re
import subprocess
import sys
import unittest

SOURCE_DIR = os.environ["CORDANE_SOURCE_DIR"]
LIBRARY = os.environ["PAPERLOOM_LIBRARY"]
QT_HEADERS = os.environ["QT_HEADERS_DIR"]
API_CLASS = re.compile(r"^\s*class\s+PAPERLOOM_EXPORT\s+(\w+)", re.MULTILINE)
# What the linker itself defines in every shared library.
LINKER_SYMBOLS = {"_init", "_fini", "__bss_start", "_edata", "_end"}
# The forms in which the compiler names a class's members and data.
CLASS_PREFIXES = ("", "vtable for ", "typeinfo for ", "typeinfo name for ", "VTT for ",
                  "non-virtual thunk to ", "virtual thunk to ", "guard variable for ")
TYPE_INFO_PREFIXES = ("typeinfo for ", "typeinfo name for ")
# A name in a type, with its scopes; the outermost scope tells whose the type is.
QUALIFIED_NAME = re.compile(r"[A-Za-z_]\w*(?:::[A-Za-z_]\w*)*")
BUILT_IN_WORDS = {"void", "bool", "char", "wchar_t", "char8_t", "char16_t", "char32_t", "short", "int",
                  "long", "signed", "unsigned", "float", "double", "const", "volatile", "noexcept",
                  "__int128", "decltype", "std"}
QT_CLASS_HEADER = re.compile(r"^Q[A-Z]\w*$")


def api_classes():
    """The classes the library's headers mark with PAPERLOOM_EXPORT."""
    found = set()
    for folder, _, names in os.walk(os.path.join(SOURCE_DIR, "paperloom")):
        for name in names:
            if name.endswith(".h"):
                with open(os.path.join(folder, name), encoding="utf-8") as header:
                    found.update(API_CLASS.findall(header.read()))
    return found


def qt_classes():
    """Qt's public classes: each has a header of its own name in its module's folder."""
    found = set()
    for module in os.listdir(QT_HEADERS):
        folder = os.path.join(QT_HEADERS, module)
        if module.startswith("Qt") and os.path.isdir(folder):
            found.update(name for name in os.listdir(folder) if QT_CLASS_HEADER.match(name))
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


def is_outside_type_info(symbol, classes, foreign):
    """Type information of a type made only of the API classes and types from outside the project."""
    for prefix in TYPE_INFO_PREFIXES:
        if symbol.startswith(prefix):
            names = QUALIFIED_NAME.findall(symbol[len(prefix):])
            return all(name.split("::")[0] in classes | foreign | BUILT_IN_WORDS for name in names)
    return False


def strays(symbols, classes, foreign):
    return sorted(symbol for symbol in symbols
                  if not belongs_to(symbol, classes) and not is_outside_type_info(symbol, classes, foreign))


class ExportsTest(unittest.TestCase):
    def test_only_the_api_is_exported(self):
        classes = api_classes()
        self.assertIn("Paperloom", classes)
        self.assertIn("LoomReport", classes)
        symbols = exported_symbols(LIBRARY)
        self.assertTrue(any(symbol.startswith("Paperloom::") for symbol in symbols), symbols[:20])
        outside = strays(symbols, classes, qt_classes())
        if outside:
            self.fail("%d exported symbols outside the API, first:\n%s"
                      % (len(outside), "\n".join(outside[:40])))

    def test_strays_are_told_from_the_api_and_outside_type_information(self):
        classes = {"Paperloom", "LoomReport"}
        foreign = qt_classes()
        self.assertIn("QObjectData", foreign)
        allowed = ["Paperloom::Paperloom(QObject*)", "vtable for LoomReport", "typeinfo for Paperloom",
                   "typeinfo for QObjectData", "typeinfo name for QObjectData",
                   "typeinfo for QString (int, QColor const&)", "typeinfo for bool (QHashData::Node*)",
                   "typeinfo for void (LoomReport&, std::_Any_data const&)", "_end"]
        stray = ["DesignedFont::Family()", "typeinfo for DesignedFont", "typeinfo name for LoomPage",
                 "typeinfo for QString (DesignedFont const&)", "typeinfo for QList<LoomBand*>",
                 "QList<int>::append(int const&)", "vtable for QObjectData", "qt_plugin_instance",
                 "typeinfo for void ((anonymous namespace)::Layout&)"]
        self.assertEqual(strays(allowed + stray, classes, foreign), sorted(stray))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + ["-v"])
