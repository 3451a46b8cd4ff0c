"""The build's times read from Ninja's log: each step once, whatever its number of outputs."""
import os
import subprocess
import tempfile
import unittest

SOURCE_DIR = os.environ["CORDANE_SOURCE_DIR"]
SCRIPT = os.path.join(SOURCE_DIR, "tools", "ninja_build_times.awk")


def times_of(lines):
    with tempfile.NamedTemporaryFile("w", suffix=".ninja_log") as log:
        log.write("# ninja log v5\n")
        log.writelines("\t".join(str(field) for field in line) + "\n" for line in lines)
        log.flush()
        result = subprocess.run(["awk", "-F\t", "-f", SCRIPT, log.name], capture_output=True, text=True, check=True)
    return result.stdout.strip()


class NinjaBuildTimesTest(unittest.TestCase):
    def test_steps(self):
        cases = [
            # (what, lines of start, end, mtime, output, hash; expected output)
            ("one step", [(0, 4000, 1, "a.o", "h1")], "build: 4 s, its steps together 4 s"),
            ("a step with three outputs counts once",
             [(1000, 3000, 1, "moc_a.cpp", "h1"), (1000, 3000, 1, "moc_b.cpp", "h1"),
              (1000, 3000, 1, "timestamp", "h1"), (3000, 9000, 1, "a.o", "h2")],
             "build: 8 s, its steps together 8 s"),
            ("steps at once with the same times count each",
             [(0, 5000, 1, "a.o", "h1"), (0, 5000, 1, "b.o", "h2")],
             "build: 5 s, its steps together 10 s"),
            ("one command run twice counts twice",
             [(0, 2000, 1, "gen.h", "h1"), (6000, 8000, 1, "gen.h", "h1")],
             "build: 8 s, its steps together 4 s"),
        ]
        for what, lines, expected in cases:
            with self.subTest(what):
                self.assertEqual(times_of(lines), expected)


if __name__ == "__main__":
    unittest.main()
