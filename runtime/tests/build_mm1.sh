#!/usr/bin/env bash
# Builds the hand-written MM1 program with dwtpp (and dwtp) from a scratch copy in a folder
# whose path holds a blank, a quote and a semicolon, then a copy with a syntax error, one
# under a name the linker cannot take as it is, ones named as units, and one that cannot start.
# Checks exit codes, the program, the log and that the marker is gone in every case.
# usage: build_mm1.sh BIN-FOLDER MM1-SOURCES WORK-FOLDER
set -u
bin=$1
sources=$2
work=$3
status=0
fail() { echo "FAIL $*"; status=1; }

fresh_copy() {   # fresh_copy FOLDER: the MM1 sources and a marker in a new FOLDER
  rm -rf -- "$1"
  mkdir -p -- "$1"
  cp -- "$sources"/PRU.PAS "$sources"/unid1.pas "$sources"/MM1.DPR "$1"
  echo "Fin precompilacion" > "$1/Testigo.MRK"
}

good="$work/model dir; it's/"
fresh_copy "$good"
"$bin/dwtpp" "${good}MM1" "$bin/" "$good" > "$work/good.out" 2>&1
rc=$?
[ $rc -eq 0 ] || fail "dwtpp exit code $rc for a correct program"
[ -x "${good}MM1" ] || fail "program ${good}MM1 not built"
[ ! -e "${good}Testigo.MRK" ] || fail "marker left after a successful build"
[ -s "${good}MM1.log" ] || fail "log ${good}MM1.log missing"
[ -d "${good}.talpen-obj/MM1" ] || fail "object folder missing"
head -1 "${good}MM1.log" | grep -q -- " -O2 -gl " || fail "the program is not compiled with -O2 -gl"
ls -- "$good" | grep -q -E '\.(o|ppu)$' && fail "object files beside the model"

editor="$work/editor form/"
fresh_copy "$editor"
"$bin/dwtp" "${editor}MM1" "$bin/" "$editor" > "$work/editor.out" 2>&1
rc=$?
[ $rc -eq 0 ] || fail "dwtp exit code $rc for a correct program"
[ -x "${editor}MM1" ] || fail "dwtp did not build ${editor}MM1"
[ ! -e "${editor}Testigo.MRK" ] || fail "marker left by dwtp"

broken="$work/broken model/"
fresh_copy "$broken"
sed -i 's/_agr(4,_px,.l.);/_agr(4,_px,'"'"'l'"'"') _nosuch;/' "$broken/unid1.pas"
"$bin/dwtpp" "${broken}MM1" "$bin/" "$broken" > "$work/broken.out" 2>&1
rc=$?
[ $rc -ne 0 ] || fail "dwtpp exit code 0 for a broken program"
[ ! -e "${broken}MM1" ] || fail "a program was left for a broken build"
[ ! -e "${broken}Testigo.MRK" ] || fail "marker left after a failed build"
grep -q -E "^unid1\.pas\([0-9]+,[0-9]+\) (Error|Fatal):" "${broken}MM1.log" || fail "no compiler error in the log"
grep -q -E "^unid1\.pas\([0-9]+,[0-9]+\) (Error|Fatal):" "$work/broken.out" || fail "compiler error not printed"

# Two variants for the run test: REPLIC in INIT (editor form), TRACE in INIT (console form).
variant() {   # variant FOLDER SCRIPT INIT-TEXT: MM1 with INIT-TEXT after TSIM := 1000;
  fresh_copy "$1"
  sed -i "s/TSIM := 1000;/TSIM := 1000; $3/" "$1/PRU.PAS"
  "$bin/$2" "${1}MM1" "$bin/" "$1" > /dev/null 2>&1 || fail "$2 did not build the variant in $1"
}
variant "$work/replic/" dwtp "REPLIC;"
variant "$work/trace/" dwtpp "TSIM := 30; _bt:=true;"

"$bin/dwtpp" "${good}MM1" "$bin/" > /dev/null 2>&1
[ $? -eq 2 ] || fail "missing argument not reported with exit code 2"

# A model whose name the linker cannot take as it is (a ";" and a "|"), in a model folder
# given without its "/": built, and the marker in that folder removed.
odd="$work/odd names"
fresh_copy "$odd/"
mv -- "$odd/MM1.DPR" "$odd/m;1|x.DPR"
"$bin/dwtpp" "$odd/m;1|x" "$bin/" "$odd" > "$work/odd.out" 2>&1
rc=$?
[ $rc -eq 0 ] || fail "dwtpp exit code $rc for the model m;1|x"
[ -x "$odd/m;1|x" ] || fail "program $odd/m;1|x not built"
[ ! -e "$odd/Testigo.MRK" ] || fail "marker left in a model folder given without its /"

# Models named as units the program links (its own, the runtime's, the RTL's): built, and the
# log names the source as it is.
for unit in unid1 kernsim sysutils; do
  named="$work/named $unit/"
  fresh_copy "$named"
  mv -- "${named}MM1.DPR" "${named}$unit.DPR"
  "$bin/dwtpp" "${named}$unit" "$bin/" "$named" > "$work/$unit.out" 2>&1
  rc=$?
  [ $rc -eq 0 ] && [ -x "${named}$unit" ] || fail "dwtpp exit code $rc for a model named $unit"
  grep -q "^$unit\.DPR(" "${named}$unit.log" || fail "the log of the model named $unit does not name $unit.DPR"
done

# A build that cannot start leaves no program or log of an earlier one to pass for its own.
again="$work/built before/"
fresh_copy "$again"
"$bin/dwtpp" "${again}MM1" "$bin/" "$again" > /dev/null 2>&1 || fail "dwtpp did not build ${again}MM1"
rm -f -- "${again}MM1.DPR"
"$bin/dwtpp" "${again}MM1" "$bin/" "$again" > /dev/null 2>&1
[ $? -eq 2 ] || fail "a missing MM1.DPR not reported with exit code 2"
[ ! -e "${again}MM1" ] && [ ! -e "${again}MM1.log" ] || fail "the earlier program or log was left"

[ $status -eq 0 ] && echo "ok   dwtpp and dwtp"
exit $status
