#!/usr/bin/env bash
# Compiles kernel/node_shape.pas and kernel/pru_shape.pas (runtime calls as generated code
# writes them, in the scopes of a node unit and of pru), compiles kernel/kern_test.pas with
# the runtime units and its own pru and runs it, checking the printed statistics, a
# GRAPH and model data read from standard input; then checks that a routine the runtime
# lacks stops the program with exit code 2 and a message on standard error, and that an
# event scheduled before the present time is a run-time error.
# usage: kernel_test.sh RUNTIME-FOLDER WORK-FOLDER
set -u
here=$(cd -- "$(dirname -- "$0")" && pwd)
mkdir -p -- "$2"
for shape in node_shape pru_shape; do
  if ! out=$(fpc -Mdelphi -Aas -l- -v0e -Fu"$1" -Fu"$here/kernel" -FU"$2" "$here/kernel/$shape.pas" 2>&1); then
    echo "FAIL $shape.pas does not compile"
    echo "$out"
    exit 1
  fi
  echo "ok   $shape.pas compiles"
done
rm -f -- "$2/kern_test"  # a program left by an earlier run must not stand in for one not built
fpc -Mdelphi -Aas -l- -v0ew -Fu"$1" -Fu"$here/kernel" -FU"$2" -o"$2/kern_test" \
  "$here/kernel/kern_test.pas" | grep -v "^PRU.PAS(" || true
[ -x "$2/kern_test" ] || { echo "FAIL kern_test not built"; exit 1; }
"$2/kern_test" > "$2/stdout" || { cat "$2/stdout"; exit 1; }
grep -E "^(ok|FAIL)" "$2/stdout"
if ! grep -q "TABLE TW of WAIT, 6 values" "$2/stdout" ||
   ! grep -q -E "^ +9\.0000 - +10\.0000 +1 +16\.67 %" "$2/stdout"; then
  echo "FAIL the statistics report lacks the frequency table"
  cat "$2/stdout"
  exit 1
fi
echo "ok   the statistics report shows the frequency table"
if [ "$(grep -A3 "^GRAPH 2: queue" "$2/stdout" | tr -s ' ')" != "$(printf 'GRAPH 2: queue\n TIME QLEN\n 1.0000 1.500\n 2.0000 2.250')" ]; then
  echo "FAIL GRAPH: not a heading and one line per point in time"
  exit 1
fi
echo "ok   GRAPH prints a heading and one line per point in time"

io=$(printf '2.5\n1\n2\n3\nhello\n' | "$2/kern_test" io)
if [ "$(tail -3 <<<"$io")" != "$(printf '   2.500 = X\n  1   2   3 = V\n hello= S')" ]; then
  echo "FAIL model data read from standard input and written back:"
  echo "$io"
  exit 1
fi
echo "ok   model data read from standard input and written back in their formats"

out=$("$2/kern_test" unimpl 2>"$2/stderr")
rc=$?
if [ $rc -ne 2 ] || [ -n "$out" ] || ! grep -q "PUTFEL is not available" "$2/stderr"; then
  echo "FAIL an unavailable routine: exit code $rc, output '$out', error '$(cat "$2/stderr")'"
  exit 1
fi
echo "ok   an unavailable routine stops the program with exit code 2"

out=$("$2/kern_test" past 2>"$2/stderr")
rc=$?
if [ $rc -ne 1 ] || [ "$out" != "an event at the present time is accepted" ] ||
   ! grep -q "run-time error at time 10.0000: event of node N1 scheduled at time 9.5000, before the present time" "$2/stderr"; then
  echo "FAIL an event before the present time: exit code $rc, output '$out', error '$(cat "$2/stderr")'"
  exit 1
fi
echo "ok   an event scheduled before the present time is a run-time error"
