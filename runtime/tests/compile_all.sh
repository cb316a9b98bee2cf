#!/usr/bin/env bash
# Every model of the test suite that translates completely (the examples, and the golden cases
# without an expected error) is translated by talc and built by dwtpp: any compiler error fails.
# Each model is built in a folder of its own named after it.
# usage: compile_all.sh TALC BIN-FOLDER WORK-FOLDER EXAMPLES-FOLDER GOLDEN-FOLDER
set -u
talc=$1
bin=$2
work=$3
examples=$4
golden=$5
status=0
built=0
models=("$examples"/*.tpn)
for dir in "$golden"/*/; do
  [ -f "$dir/error" ] || models+=("$dir/model.tpn")
done
for model in "${models[@]}"; do
  name=$(basename -- "$model" .tpn)
  [ "$name" = model ] && name=golden_$(basename -- "$(dirname -- "$model")")
  dir="$work/$name/"
  rm -rf -- "$dir"
  mkdir -p -- "$dir"
  cp -- "$model" "$dir$name.tpn"
  if ! (cd -- "$dir" && "$talc" "$name.tpn" > talc.out 2>&1); then
    echo "FAIL $name: talc did not translate it"; cat -- "$dir/talc.out"; status=1; continue
  fi
  if ! "$bin/dwtpp" "$dir$name" "$bin/" "$dir" > "$dir/build.out" 2>&1; then
    echo "FAIL $name: the generated program does not compile"; grep -E 'Error|Fatal' -- "$dir/build.out" | head -20
    status=1; continue
  fi
  built=$((built + 1))
done
echo "$built of ${#models[@]} generated programs built"
exit $status
