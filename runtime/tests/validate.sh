#!/usr/bin/env bash
# Validates the kernel against queueing theory: every model MODEL.tpn of MODELS-FOLDER is
# translated, built and run in batch for REPLICATIONS replications with the default seeds;
# for each line "kind,name,statistic,theory" of MODEL.expect the mean across replications
# (replication 0 of the CSV) must lie within its 95 % half-width of the theory, and that
# half-width must be tight (at most TIGHT of the theory, default 0.1) so that a loose
# interval cannot hide a fault.  Theory 0 must be met exactly, and so must inf (an unlimited
# capacity).
# usage: validate.sh TALC BIN-FOLDER WORK-FOLDER MODELS-FOLDER [REPLICATIONS]
set -u
talc=$1
bin=$2
work=$3
models=$4
reps=${5:-20}
tight=${TIGHT:-0.1}
here=$(dirname -- "$0")
. "$here/csv_lib.sh"
status=0
fail() { echo "FAIL $*"; status=1; }

for model in "$models"/*.tpn; do
  stem=$(basename -- "$model" .tpn)
  dir="$work/$stem/"
  rm -rf -- "$dir"
  mkdir -p -- "$dir"
  cp -- "$model" "$dir"
  if ! (cd -- "$dir" && "$talc" "$stem.tpn" > talc.out 2>&1); then
    fail "$stem: talc failed"; cat -- "$dir/talc.out"; continue
  fi
  if ! "$bin/dwtpp" "$dir$stem" "$bin/" "$dir" > "$dir/build.out" 2>&1; then
    fail "$stem: dwtpp failed"; grep -v Note "$dir/build.out"; continue
  fi
  if ! (cd -- "$dir" && timeout 120 "./$stem" -r "$reps" < /dev/null > run.out 2>&1); then
    fail "$stem: the program failed"; tail -5 "$dir/run.out"; continue
  fi
  csv="$dir$stem.csv"
  while IFS=, read -r kind name statistic theory; do
    case $kind in ''|'#'*) continue ;; esac
    value=$(csv_get "$csv" 0 "$kind" "$name" "$statistic")
    hw=$(csv_get "$csv" 0 "$kind" "$name" "${statistic}_halfwidth")
    case $theory in
      inf|nan) if [ "$value" = "$theory" ]; then verdict=ok; else verdict=off; fi ;;
      *) verdict=$(awk -v v="$value" -v h="$hw" -v t="$theory" -v tight="$tight" 'BEGIN {
      if (v == "" || h == "" || h == "nan") { print "missing"; exit }
      d = v - t; if (d < 0) d = -d
      if (t == 0) { print (d == 0 && h == 0) ? "ok" : "off"; exit }
      at = t < 0 ? -t : t
      if (h > tight * at) { print "loose"; exit }
      print (d <= h) ? "ok" : "off" }') ;;
    esac
    line=$(printf '%-7s %-14s %-20s theory %-9s simulated %s +/- %s' "$stem" "$name" "$statistic" "$theory" "$value" "$hw")
    case $verdict in
      ok) echo "ok   $line" ;;
      loose) fail "$line: the interval is wider than $tight of the theory" ;;
      missing) fail "$stem $name $statistic: not in the CSV" ;;
      *) fail "$line: the theory lies outside the 95 % interval" ;;
    esac
  done < "${model%.tpn}.expect"
done
exit $status
