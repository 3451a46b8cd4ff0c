#!/usr/bin/env bash
# Installs what is needed, builds, and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh
cd build
# Most tests wait on simulated devices, so four more run at once than there are cores.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(( $(nproc) + 4 ))"
