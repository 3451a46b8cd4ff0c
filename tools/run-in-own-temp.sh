#!/usr/bin/env bash
# Runs a test program with a temporary folder of its own (TMPDIR) and fails the run when the
# program leaves anything in it. Qt's runtime folder, which Qt makes in the temporary folder when
# XDG_RUNTIME_DIR is not set, gets a folder of its own beside it. A program that passes or skips
# (ends with CORDANE_TEST_SKIP_EXIT_CODE) and leaves anything fails.
# Usage: run-in-own-temp.sh FOLDER PROGRAM [ARGUMENTS...]
set -u
folder=$1
shift
runtime=${XDG_RUNTIME_DIR:-$folder-runtime}
rm -rf "$folder" && mkdir -p "$folder" || exit 1
[ -d "$runtime" ] || mkdir -p -m 700 "$runtime" || exit 1
TMPDIR=$folder XDG_RUNTIME_DIR=$runtime "$@"
status=$?
left=$(find "$folder" -mindepth 1 -maxdepth 1 -printf '%f\n')
if { [ "$status" -eq 0 ] || [ "$status" = "${CORDANE_TEST_SKIP_EXIT_CODE:-}" ]; } && [ -n "$left" ]; then
    echo "FAIL: the test left in the temporary folder:"
    echo "$left"
    status=1
fi
rm -rf "$folder"
[ -n "${XDG_RUNTIME_DIR:-}" ] || rm -rf "$runtime"
exit "$status"
