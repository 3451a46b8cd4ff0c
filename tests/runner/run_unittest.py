"""Runs the unittest tests of one test file, as the CTest test of that file.

Under CTest, which names the exit status it takes for a skip in CORDANE_TEST_SKIP_EXIT_CODE, a run
where a test skipped and none failed ends with that status, so CTest shows the test as not run; a
run where one failed ends with 1, skips or not, and so does a run where no test ran nor skipped (a
file without test methods, or names that match none). A file that raises unittest.SkipTest as it
is imported skips as a whole.
Usage: run_unittest.py TEST_FILE [unittest options and test names]"""
import importlib.util
import os
import sys
import unittest


def load(path):
    """The test file as a module, which imports the files beside it as its own run would."""
    name = os.path.splitext(os.path.basename(path))[0]
    sys.path.insert(0, os.path.dirname(os.path.abspath(path)))
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    sys.modules[name] = module
    spec.loader.exec_module(module)
    return module


def exit_status(path, result):
    if not result.wasSuccessful():
        return 1
    if result.testsRun == 0 and not result.skipped:
        print(f"FAILED: no test ran from {path}: it has no test method, or no name given matches one",
              file=sys.stderr)
        return 1
    return skipped_status() if result.skipped else 0


def skipped_status():
    """The status of a run that skipped: CTest's skip status under CTest, 0 outside it."""
    skip_status = os.environ.get("CORDANE_TEST_SKIP_EXIT_CODE", "")
    return int(skip_status) if skip_status.isdigit() else 0


def main(arguments):
    try:
        module = load(arguments[0])
    except unittest.SkipTest as skip:
        print(f"skipped {arguments[0]}: {skip}", file=sys.stderr)
        return skipped_status()
    program = unittest.main(module=module, argv=arguments, exit=False)
    return exit_status(arguments[0], program.result)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
