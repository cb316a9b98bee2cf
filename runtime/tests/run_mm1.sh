#!/usr/bin/env bash
# Runs the MM1 programs built by build_mm1.sh with standard input not a terminal.  The
# console form must end by itself with exit code 0 after one run and report plausible
# M/M/1 statistics (arrivals every 10 time units on average, service 8, 1000 time units),
# without reading the answers piped to it; the editor form reads them: R runs again, Q ends.
# Then the variants: three replications asked for by REPLIC, and a traced run.
# usage: run_mm1.sh CONSOLE-PROGRAM EDITOR-PROGRAM REPLIC-PROGRAM TRACE-PROGRAM
set -u
program=$1
editor=$2
replic=$3
traced=$4
here=$(dirname -- "$0")
. "$here/csv_lib.sh"
csv="$(dirname -- "$program")/MM1.csv"
rm -f -- "$csv"
out=$(cd "$(dirname -- "$program")" && timeout 20 "$program" < /dev/null 2>&1)
rc=$?
status=0
fail() { echo "FAIL $*"; status=1; }
heading='^==== MM1: replication [0-9]+.*, time 1000.0000'
[ $rc -eq 0 ] || fail "exit code $rc"
grep -Eq "$heading" <<<"$out" || fail "no statistics at time 1000"
[ ! -e "$(dirname -- "$program")/\$CON1" ] || fail "listing file \$CON1 left behind"
[ -s "$csv" ] || fail "no CSV written beside the program"
[ -s "$(dirname -- "$program")/MM1.rep" ] || fail "no report file written beside the program"

entries=$(csv_get "$csv" 1 list "EL_QUEUE 1" entries)
busy=$(csv_get "$csv" 1 variable U_SERVER time_average)
left=$(csv_get "$csv" 1 list "EL_LEAVE 1" entries)
arrivals=$(csv_get "$csv" 1 source ARRIVE arrivals)
exits=$(csv_get "$csv" 1 exit LEAVE departures)
transit=$(csv_get "$csv" 1 exit LEAVE mean_transit)
[ "$arrivals" = "$entries" ] || fail "ARRIVE counted $arrivals arrivals, its list $entries entries"
[ "$exits" = "$left" ] || fail "LEAVE counted $exits exits, its list $left entries"
within "$transit" 10 150 || fail "mean transit time $transit not near 40"
within "$entries" 70 130 || fail "arrivals $entries not near 100"
awk -v n="$left" -v a="$entries" 'BEGIN { exit !(n <= a && n >= a - 15) }' ||
  fail "departures $left do not follow arrivals $entries"
within "$busy" 0.5 0.97 || fail "utilisation $busy not near 0.8"
[ "$(csv_get "$csv" 1 resource SERVER capacity)" = 1 ] || fail "capacity of SERVER not 1"
[ "$(csv_get "$csv" 1 resource SERVER mean_in_use)" = "$busy" ] ||
  fail "units in use of SERVER differ from U_SERVER"
runs=$(grep -Ec "$heading" <<<"$out")
[ "$runs" = 1 ] || fail "the console form ran $runs times"
grep -q "run again" <<<"$out" && fail "the console form showed a menu without a terminal"
answered=$(cd "$(dirname -- "$program")" && printf 'R\nQ\n' | timeout 20 "$program" 2>&1)
[ "$(grep -Ec "$heading" <<<"$answered")" = 1 ] ||
  fail "the console form read answers from a pipe"
# At a terminal the console form offers its menus: two replications, run, quit.
if command -v script > /dev/null; then
  term=$(cd "$(dirname -- "$program")" && printf 'N\n2\nR\nQ\n' | timeout 20 script -qec "./$(basename -- "$program")" /dev/null 2>&1)
  grep -q "R run, N number of replications (1), T trace (off), Q quit \[R\]" <<<"$term" &&
    grep -q "summary of 2 replications" <<<"$term" && grep -q "R run again" <<<"$term" ||
    fail "the console form at a terminal did not show its menus or run two replications"
fi
# The editor form reads its answers: R at the start menu, R to run again, Q to end.
edited=$(cd "$(dirname -- "$editor")" && printf 'R\nR\nQ\n' | timeout 20 "$editor" 2>&1)
rc=$?
[ $rc -eq 0 ] || fail "editor form: exit code $rc"
[ "$(grep -Ec "$heading" <<<"$edited")" = 2 ] ||
  fail "the editor form did not run again on R"
quit=$(cd "$(dirname -- "$editor")" && printf 'Q\n' | timeout 20 "$editor" 2>&1)
grep -Eq "$heading" <<<"$quit" && fail "the editor form ran although Q was chosen at the start"

reps=$(cd "$(dirname -- "$replic")" && printf 'R\n3\nN\nQ\n' | timeout 20 "$replic" 2>&1)
grep -q "summary of 3 replications" <<<"$reps" && [ "$(grep -c "^==== " <<<"$reps")" = 1 ] ||
  fail "REPLIC 3 without statistics after each: not one summary of 3 replications"
reps=$(cd "$(dirname -- "$replic")" && printf 'R\n3\nY\nQ\n' | timeout 20 "$replic" 2>&1)
[ "$(grep -c "^==== " <<<"$reps")" = 4 ] ||
  fail "REPLIC 3 with statistics after each: not 3 reports and a summary"
rcsv="$(dirname -- "$replic")/MM1.csv"
a1=$(csv_get "$rcsv" 1 source ARRIVE arrivals)
a2=$(csv_get "$rcsv" 2 source ARRIVE arrivals)
a3=$(csv_get "$rcsv" 3 source ARRIVE arrivals)
[ -n "$a1" ] && [ "$a1" != "$a2" ] || fail "replications 1 and 2 drew the same numbers: $a1 $a2"
mean=$(awk -v a="$a1" -v b="$a2" -v c="$a3" 'BEGIN { print (a + b + c) / 3 }')
within "$(csv_get "$rcsv" 0 source ARRIVE arrivals)" "$(awk -v m="$mean" 'BEGIN{print m-1e-3}')" \
  "$(awk -v m="$mean" 'BEGIN{print m+1e-3}')" || fail "replication 0 is not the mean of 1 to 3"
[ -n "$(csv_get "$rcsv" 0 source ARRIVE arrivals_halfwidth)" ] || fail "no half-width in replication 0"

trace=$(cd "$(dirname -- "$traced")" && timeout 20 "$traced" < /dev/null 2>&1)
grep -q "^NODE SERVER\[1\]" <<<"$trace" || fail "no node trace lines"
grep -q "^FUTURE EVENTS AT" <<<"$trace" || fail "no event list in the trace"
grep -q "^DELETED MESS#" <<<"$trace" || fail "no trace of destroyed messages"
grep -Eq "^==== MM1: replication 1, time 30.0000" <<<"$trace" || fail "traced run did not end at 30"

if [ $status -ne 0 ]; then
  echo "$out"
else
  echo "ok   MM1: $entries arrivals, $left departures, utilisation $busy, transit time $transit"
fi
exit $status
