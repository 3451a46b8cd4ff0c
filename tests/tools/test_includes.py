"""The include check: every source of the build compiles alone; a small unity build shows what it refuses."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

SOURCE_DIR = os.environ["CORDANE_SOURCE_DIR"]
BINARY_DIR = os.environ["CORDANE_BINARY_DIR"]
CHECKER = os.path.join(SOURCE_DIR, "tools", "includes", "check_includes.py")
with open(os.path.join(SOURCE_DIR, "tools", "includes", "checked_revision")) as recorded:
    CHECKED_REVISION = recorded.read().strip()
RECORD = "struct Record { int id; };\n"
USES_RECORD = '#include "record.h"\nint {0}(Record r) {{ return r.id; }}\n'
# C++17 lets a lambda capture no structured binding: gcc takes it, clang refuses it.
BINDING_IN_LAMBDA = "#include <utility>\nint a() { auto [x, y] = std::make_pair(1, 2); return [&] { return x + y; }(); }\n"


def run_checker(source_dir, build_dir, *options):
    return subprocess.run([sys.executable, CHECKER, source_dir, build_dir, *options], capture_output=True, text=True)


class SmallBuild:
    """A source tree, committed in git, and a build folder with one unity unit of the given sources
    (name: text)."""

    def __init__(self, sources):
        self.folder = tempfile.TemporaryDirectory()
        self.source_dir = os.path.join(self.folder.name, "source")
        self.build_dir = os.path.join(self.folder.name, "build")
        os.makedirs(self.source_dir)
        os.makedirs(self.build_dir)
        for name, text in sources.items():
            with open(os.path.join(self.source_dir, name), "w") as out:
                out.write(text)
        unit = os.path.join(self.build_dir, "unity_0_cxx.cxx")
        with open(unit, "w") as out:
            out.writelines(f'#include "{os.path.join(self.source_dir, name)}"\n'
                           for name in sources if name.endswith(".cpp"))
        command = f"/usr/bin/ccache /usr/bin/c++ -I{self.source_dir} -Wall -std=gnu++17 -o unity_0_cxx.cxx.o -c {unit}"
        with open(os.path.join(self.build_dir, "compile_commands.json"), "w") as out:
            json.dump([{"directory": self.build_dir, "command": command, "file": unit}], out)

        self.git("init", "--quiet")
        self.git("add", ".")
        self.git("-c", "user.name=test", "-c", "user.email=test@example.invalid", "commit", "--quiet", "--allow-empty", "-m", "sources")

    def git(self, *arguments):
        subprocess.run(["git", "-C", self.source_dir, *arguments], check=True, capture_output=True)

    def write(self, name, text):
        with open(os.path.join(self.source_dir, name), "w") as out:
            out.write(text)

    def check(self, *options):
        return run_checker(self.source_dir, self.build_dir, *options)


class IncludeCheckTest(unittest.TestCase):
    def small_build(self, sources):
        build = SmallBuild(sources)
        self.addCleanup(build.folder.cleanup)
        return build

    def test_every_source_of_the_build_compiles_alone(self):
        result = run_checker(SOURCE_DIR, BINARY_DIR, "--jobs", "2", "--since", CHECKED_REVISION)
        print(result.stdout.splitlines()[-1:])
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_sources_of_one_unit(self):
        cases = [
            # (what, sources, the refusal or None)
            ("each includes what it uses",
             {"record.h": RECORD, "a.cpp": USES_RECORD.format("a"), "b.cpp": USES_RECORD.format("b")}, None),
            ("the second uses what only the first includes",
             {"record.h": RECORD, "a.cpp": USES_RECORD.format("a"),
              "b.cpp": "int b(Record r) { return r.id; }\n"}, "b.cpp does not compile alone with c++"),
            ("the second uses a standard header only the first includes",
             {"a.cpp": "#include <string>\nstd::string a;\n", "b.cpp": "std::string b;\n"},
             "b.cpp does not compile alone with c++"),
            ("a structured binding captured in a lambda", {"a.cpp": BINDING_IN_LAMBDA, "b.cpp": "int b;\n"},
             "a.cpp does not compile alone with clang++"),
        ]
        for what, sources, refusal in cases:
            with self.subTest(what):
                build = self.small_build(sources)
                result = build.check()
                self.assertEqual(result.returncode != 0, refusal is not None, result.stdout)
                self.assertIn("2 of 2 sources compiled alone", result.stdout)
                if refusal:
                    self.assertIn(refusal, result.stdout)

    def test_since_a_revision(self):
        cases = [
            # (what, change, sources compiled alone)
            ("nothing changed", {}, 0),
            ("a source changed", {"b.cpp": "int b, more;\n"}, 1),
            ("a header a source includes changed", {"record.h": '#include "base.h"\n' + RECORD + "int more;\n"}, 1),
            ("a header a source includes through another changed", {"base.h": "int base, more;\n"}, 1),
            ("only a build file changed", {"CMakeLists.txt": ""}, 0),
        ]
        for what, change, compiled in cases:
            with self.subTest(what):
                build = self.small_build({"base.h": "int base;\n", "record.h": '#include "base.h"\n' + RECORD,
                                          "a.cpp": USES_RECORD.format("a"), "b.cpp": "int b;\n"})
                for name, text in change.items():
                    build.write(name, text)
                result = build.check("--since", "HEAD")
                self.assertEqual(result.returncode, 0, result.stdout)
                self.assertIn(f"{compiled} of 2 sources compiled alone", result.stdout)

    def test_since_a_revision_that_is_not_in_the_history(self):
        build = self.small_build({"a.cpp": "int a;\n", "b.cpp": "int b;\n"})
        result = build.check("--since", "0123456789abcdef0123456789abcdef01234567")
        self.assertIn("2 of 2 sources compiled alone", result.stdout)

    def test_a_build_without_sources_fails(self):
        build = self.small_build({})
        self.assertNotEqual(build.check().returncode, 0)


if __name__ == "__main__":
    unittest.main()
