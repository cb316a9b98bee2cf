#!/usr/bin/env bash
# The whole chain on the example single-server model: talc translates it in a folder whose
# path holds a blank, dwtpp builds it, the program runs with standard input not a terminal
# for 100000 time units.  The statistics must agree with M/M/1 queueing theory (arrival
# rate 0.1, service rate 0.125): utilisation 0.8, 3.2 waiting, 32 time units of waiting,
# service 8.  Skipped (exit code 77) while the translator writes no main program.
# usage: talc_example.sh TALC BIN-FOLDER MODEL WORK-FOLDER
set -u
talc=$1
bin=$2
model=$3
dir="$4/example model/"
rm -rf -- "$dir"
mkdir -p -- "$dir"
cp -- "$model" "$dir"
stem=$(basename -- "$model" .tpn)
(cd -- "$dir" && "$talc" "$stem.tpn" > talc.out 2>&1)
if [ ! -f "$dir$stem.DPR" ]; then
  echo "skip: the translator wrote no $stem.DPR"
  cat -- "$dir/talc.out"
  exit 77
fi
"$bin/dwtpp" "$dir$stem" "$bin/" "$dir" > "$dir/build.out" 2>&1 ||
  { echo "FAIL dwtpp could not build the translated model"; cat -- "$dir/build.out"; exit 1; }
out=$(cd -- "$dir" && timeout 60 "./$stem" < /dev/null 2>&1)
rc=$?
status=0
fail() { echo "FAIL $*"; status=1; }
[ $rc -eq 0 ] || fail "exit code $rc"
. "$(dirname -- "$0")/csv_lib.sh"
csv="$dir$stem.csv"
busy=$(csv_get "$csv" 1 resource SERVER mean_in_use)
queue=$(csv_get "$csv" 1 list "IL_QUEUE 1" mean_length)
wait=$(csv_get "$csv" 1 list "IL_QUEUE 1" mean_stay)
service=$(csv_get "$csv" 1 list "IL_SERVER 1" mean_stay)
within "$busy" 0.75 0.85 || fail "utilisation $busy, expected 0.8"
within "$queue" 2.2 4.4 || fail "mean number waiting $queue, expected 3.2"
within "$wait" 22 44 || fail "mean wait $wait, expected 32"
within "$service" 7.5 8.5 || fail "mean service $service, expected 8"
if [ $status -ne 0 ]; then
  echo "$out"
else
  echo "ok   utilisation $busy, waiting $queue, wait $wait, service $service"
fi
exit $status
