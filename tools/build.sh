#!/usr/bin/env bash
# Configures and builds Cordane into ./build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/fetch-fonts.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel "$(nproc)"
