#!/usr/bin/env bash
# Builds the translator optimised and runs its benchmark on synthetic models of 1,000 lines up to
# MAX_LINES (default 200,000).   scripts/bench.sh [MAX_LINES]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTALPEN_BUILD_TESTS=OFF -DTALPEN_BUILD_EDITOR=OFF >/dev/null
cmake --build build-bench --target talc_bench -j"$(nproc)" >/dev/null
build-bench/bin/talc_bench "${1:-200000}"
