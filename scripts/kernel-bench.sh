#!/usr/bin/env bash
# The kernel benchmark: the same M/M/1 queue (about one million customers) as a TALPEN model,
# translated by talc and built by dwtpp (bench/kernel/mm1_bench.tpn), and as a plain Free Pascal
# program (bench/kernel/mm1_plain.pas: binary-heap event list, linked-list queue, the runtime's
# random generator), compiled with the code-shaping options of dwtp's compiler command. Each
# program runs three times, the two taking turns; the best wall time counts. Prints events,
# seconds and events per second of both and the ratio kernel/plain. The work is done in
# build-kbench/kernel-bench/.
#   scripts/kernel-bench.sh        (JOBS=N limits the parallel build; default: all processors)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build=$(pwd)/build-kbench
bin=$build/bin
work=$build/kernel-bench
mkdir -p "$build"
# The compiler's messages go to a log, shown only when the build fails.
if ! { cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTALPEN_BUILD_TESTS=OFF -DTALPEN_BUILD_EDITOR=OFF &&
       cmake --build "$build" --target talc talpen_runtime -j"${JOBS:-$(nproc)}"; } >"$build/kernel-bench-build.log" 2>&1; then
  cat "$build/kernel-bench-build.log" >&2
  exit 1
fi
rm -rf "$work"
mkdir -p "$work/plain-obj"

# The model: talc translates it, dwtpp builds it.
cp bench/kernel/mm1_bench.tpn "$work/"
(cd "$work" && "$bin/talc" mm1_bench.tpn >/dev/null)
"$bin/dwtpp" "$work/mm1_bench" "$bin/" "$work/" >/dev/null ||
  { echo "kernel-bench: dwtpp could not build the model; see $work/mm1_bench.log" >&2; exit 1; }

# The plain program, with the options of dwtp's command (its log's first line) that shape the
# generated code: dialect, assembler, optimisation, debug information.
flags=$(head -1 "$work/mm1_bench.log" | tr ' ' '\n' | grep -E '^-(M|A|O|g|C|X)' | tr '\n' ' ')
flags=${flags% }
# shellcheck disable=SC2086
fpc $flags -l- -v0ew -FU"$work/plain-obj" -o"$work/mm1_plain" bench/kernel/mm1_plain.pas >/dev/null ||
  { echo "kernel-bench: fpc could not compile bench/kernel/mm1_plain.pas" >&2; exit 1; }

now() { date +%s.%N; }

# timed PROGRAM REGEX: runs PROGRAM in the work folder, standard input empty; sets events to
# the number REGEX captures in its output and secs to the wall time of the run.
timed() {
  local t0 t1
  t0=$(now)
  (cd "$work" && "./$1" </dev/null >"$work/$1.out" 2>&1) ||
    { echo "kernel-bench: $1 failed; its output is in $work/$1.out" >&2; exit 1; }
  t1=$(now)
  events=$(sed -n -E "s/$2/\\1/p" "$work/$1.out" | head -1)
  [ -n "$events" ] || { echo "kernel-bench: no event count in $work/$1.out" >&2; exit 1; }
  secs=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.4f", b - a }')
}

# ROUNDS rounds (default 7), the two programs taking turns so that both meet the same load;
# the fastest run of each counts, as the least disturbed by other work on the machine.
faster() { [ -z "$2" ] || awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }
plain_secs=""
kernel_secs=""
for _ in $(seq "${ROUNDS:-7}"); do
  timed mm1_plain '^events ([0-9]+)$'
  if faster "$secs" "$plain_secs"; then plain_events=$events; plain_secs=$secs; fi
  timed mm1_bench '^Events executed: *([0-9]+).*'
  if faster "$secs" "$kernel_secs"; then kernel_events=$events; kernel_secs=$secs; fi
done

echo "fpc options of both programs: $flags"
awk -v pe="$plain_events" -v ps="$plain_secs" -v ke="$kernel_events" -v ks="$kernel_secs" '
  function row(name, e, s) { printf "%-16s %10d %9.4f %12.0f\n", name, e, s, e / s }
  BEGIN {
    printf "%-16s %10s %9s %12s\n", "program", "events", "seconds", "events/s"
    row("plain Pascal", pe, ps)
    row("TALPEN kernel", ke, ks)
    printf "kernel/plain (events/s): %.3f\n", (ke / ks) / (pe / ps)
  }'
# Both programs draw the same numbers in the same order, so they simulate the same customers:
# their server utilisations agree (the plain program runs until its last customer has left,
# a little past the model's TSIM).
plain_util=$(sed -n 's/^utilisation //p' "$work/mm1_plain.out")
kernel_util=$(awk '/^RESOURCES/ { r = 1; next } r && $1 == "SERVER" { print $NF; exit }' "$work/mm1_bench.out")
echo "server utilisation: plain $plain_util, TALPEN kernel $kernel_util"
