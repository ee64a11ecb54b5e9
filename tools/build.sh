#!/usr/bin/env bash
# Configures and builds every program (and the tests) into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -Wno-dev > build.log 2>&1 || { cat build.log; exit 1; }
cmake --build build -j "$(nproc)"
