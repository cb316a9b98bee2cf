#!/usr/bin/env bash
# Builds the libFuzzer target with clang (AddressSanitizer and UndefinedBehaviorSanitizer on) and
# fuzzes the translator for SECONDS of wall time on JOBS processes (default: all cores).
# Crashing inputs land in fuzz/work/; copy each into fuzz/regressions/ once it is fixed.
#   scripts/fuzz.sh [SECONDS] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${2:-$(nproc)}
scripts/setup.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALPEN_FUZZ=ON \
  -DTALPEN_SANITIZE=ON -DTALPEN_BUILD_TESTS=OFF -DTALPEN_BUILD_EDITOR=OFF >/dev/null
cmake --build build-fuzz --target talc_fuzz -j"$(nproc)"
mkdir -p fuzz/work/corpus
build-fuzz/bin/talc_fuzz fuzz/work/corpus fuzz/seeds fuzz/regressions -max_total_time="$seconds" \
  -jobs="$jobs" -workers="$jobs" -max_len=8192 -artifact_prefix=fuzz/work/ -print_final_stats=1
