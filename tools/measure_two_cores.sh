#!/usr/bin/env bash
# Measures the README's test command as CI runs it on a two-core machine: a clean clone of this
# checkout's HEAD, built and tested on cores 0 and 1 only. Prints the time it took, the build's
# share of it and the test summary.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
git clone --quiet "$source_dir" "$work/cordane"
cd "$work/cordane"
start=$(date +%s)
status=0
taskset -c 0,1 bash tools/test.sh > "$work/run.log" 2>&1 || status=$?
end=$(date +%s)
grep -E "tests passed|Total Test time" "$work/run.log" || tail -n 3 "$work/run.log"
awk -F'\t' -f tools/ninja_build_times.awk build/.ninja_log
echo "two cores: install, build and tests in $((end - start)) s (exit $status)"
exit $status
