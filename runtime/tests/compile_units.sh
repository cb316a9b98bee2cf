#!/usr/bin/env bash
# Compiles every runtime unit on its own with fpc, as the build scripts do, and fails on
# any error or warning.  kernsim, simreport and optpane use pru, so they are compiled against the
# hand-written MM1 program's PRU.PAS.
# usage: compile_units.sh RUNTIME-FOLDER MM1-FOLDER
set -u
runtime=$1
mm1=$2
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
status=0
for unit in basetys distlib dlgio flexvec plotkit chartwin memoview forms graphics dialogs \
            kernsim simreport optpane; do
  out=$(fpc -Mdelphi -Aas -l- -v0ewn -Fu"$runtime" -Fu"$mm1" -FU"$work" "$runtime/$unit.pas" 2>&1)
  rc=$?
  # The hand-written PRU.PAS has the warnings of generated text; the runtime may have none.
  if [ $rc -ne 0 ] || grep -v "^PRU.PAS(" <<<"$out" | grep -q -E "(Error|Warning|Fatal):"; then
    echo "FAIL $unit.pas (fpc exit code $rc)"
    echo "$out"
    status=1
  else
    echo "ok   $unit.pas"
  fi
done
exit $status
