#!/usr/bin/env bash
# The whole chain on the example single-server model: talc translates it in a folder whose
# path holds a blank, dwtpp builds it, the program runs with standard input not a terminal
# for 100000 time units.  The statistics must agree with M/M/1 queueing theory (arrival
# rate 0.1, service rate 0.125): utilisation 0.8, 3.2 waiting, 32 time units of waiting,
# service 8.  The same run again gives byte-identical report and CSV files, another seed
# other figures; a model whose run fails (a random stream out of range) reports it on
# standard error with exit code 1.
# Skipped (exit code 77) while the translator writes no main program.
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
cp -- "$dir$stem.rep" "$dir/first.rep"
cp -- "$csv" "$dir/first.csv"
(cd -- "$dir" && timeout 60 "./$stem" < /dev/null > /dev/null 2>&1)
cmp -s "$dir/first.rep" "$dir$stem.rep" && cmp -s "$dir/first.csv" "$csv" ||
  fail "the same model with the same seeds gave another report"
(cd -- "$dir" && timeout 60 "./$stem" --seed 7 < /dev/null > /dev/null 2>&1)
[ "$(csv_get "$csv" 1 resource SERVER mean_in_use)" != "$busy" ] ||
  fail "--seed 7 gave the same figures as the default seeds"

# A run-time error: an Erlang service time of K = 0 phases.
bad="$4/failing model/"
rm -rf -- "$bad"
mkdir -p -- "$bad"
cat > "$bad$stem.tpn" <<'MODEL'
MODEL FAILING;
NETWORK
  ARRIVE (I) SERVER ::
    IT := EXPO(10);
  SERVER (R) LEAVE ::
    STAY := ERLG(8, K);
  LEAVE (E) ::
INIT
  TSIM := 1000;
  K := 0;
  ACT(ARRIVE, 0);
DECL
  VAR K: INTEGER;
END.
MODEL
(cd -- "$bad" && "$talc" "$stem.tpn" > talc.out 2>&1 && "$bin/dwtpp" "$bad$stem" "$bin/" "$bad" > build.out 2>&1) ||
  fail "the failing model was not built"
(cd -- "$bad" && timeout 60 "./$stem" < /dev/null > stdout 2> stderr)
rc=$?
[ $rc -eq 1 ] || fail "a run-time error ended the program with exit code $rc"
grep -q "^run-time error at time [0-9.]*: ERLG: number of phases below 1" "$bad/stderr" ||
  fail "no run-time error on standard error: $(cat -- "$bad/stderr")"

if [ $status -ne 0 ]; then
  echo "$out"
else
  echo "ok   utilisation $busy, waiting $queue, wait $wait, service $service"
fi
exit $status
