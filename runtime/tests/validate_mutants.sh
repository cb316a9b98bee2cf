#!/usr/bin/env bash
# The validation must catch a broken kernel.  For each mutant (a one-line change to a copy of
# the runtime: equal-time events taken in the wrong order, an update of the list statistics
# dropped) the validation models are built against the mutated runtime and validate.sh must
# fail.
# usage: validate_mutants.sh TALC BIN-FOLDER WORK-FOLDER MODELS-FOLDER
set -u
talc=$1
bin=$2
work=$3
models=$4
here=$(cd -- "$(dirname -- "$0")" && pwd)
status=0

mutant() {   # mutant NAME FILE SED-EXPRESSION
  local name=$1 file=$2 expr=$3 tree="$work/$1"
  rm -rf -- "$tree"
  mkdir -p -- "$tree/bin" "$tree/share/talpen"
  cp -- "$bin/dwtp" "$bin/dwtpp" "$tree/bin/"
  cp -r -- "$bin/../share/talpen/runtime" "$tree/share/talpen/"
  sed -i -e "$expr" "$tree/share/talpen/runtime/$file"
  if cmp -s "$bin/../share/talpen/runtime/$file" "$tree/share/talpen/runtime/$file"; then
    echo "FAIL mutant $name: the change no longer applies to $file"
    status=1
    return
  fi
  if "$here/validate.sh" "$talc" "$tree/bin" "$tree/work" "$models" > "$tree/validate.out" 2>&1; then
    echo "FAIL mutant $name: the validation passed with a broken kernel"
    cat -- "$tree/validate.out"
    status=1
  else
    echo "ok   mutant $name caught: $(grep -c '^FAIL' "$tree/validate.out") failed checks, e.g."
    grep -m 2 '^FAIL' "$tree/validate.out"
  fi
}

mutant equal-times-reversed kernsim.pas 's/result := a\.seq < b\.seq;/result := a.seq > b.seq;/'
mutant priority-reversed kernsim.pas 's/result := a\.prio > b\.prio$/result := a.prio < b.prio/'
mutant length-integral-dropped kernsim.pas 's/_la^\[k\] := _la^\[k\] + len \* dt;//'
exit $status
