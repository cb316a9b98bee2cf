#!/usr/bin/env bash
# Builds a libFuzzer target with clang (AddressSanitizer and UndefinedBehaviorSanitizer on) and
# fuzzes it for SECONDS of wall time on JOBS processes (default: all cores).
#   scripts/fuzz.sh [SECONDS] [JOBS] [TARGET]
# TARGET is talc_fuzz (the whole translator on a model; the default) or talc_fuzz_statements
# (the statement processor on a block of statements). Crashing inputs land in fuzz/work/; copy
# each into the target's regressions folder once it is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${2:-$(nproc)}
target=${3:-talc_fuzz}
case "$target" in
  talc_fuzz) seeds=fuzz/seeds; regressions=fuzz/regressions ;;
  talc_fuzz_statements) seeds=fuzz/statement_seeds; regressions=fuzz/statement_regressions ;;
  *) echo "fuzz: unknown target $target" >&2; exit 2 ;;
esac
scripts/setup.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALPEN_FUZZ=ON \
  -DTALPEN_SANITIZE=ON -DTALPEN_BUILD_TESTS=OFF -DTALPEN_BUILD_EDITOR=OFF >/dev/null
cmake --build build-fuzz --target "$target" -j"$(nproc)"
mkdir -p "fuzz/work/$target"
build-fuzz/bin/"$target" "fuzz/work/$target" "$seeds" "$regressions" -max_total_time="$seconds" \
  -jobs="$jobs" -workers="$jobs" -max_len=8192 -artifact_prefix=fuzz/work/ -print_final_stats=1
