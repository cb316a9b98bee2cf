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
out=$(cd "$(dirname -- "$program")" && timeout 20 "$program" < /dev/null 2>&1)
rc=$?
status=0
fail() { echo "FAIL $*"; status=1; }
[ $rc -eq 0 ] || fail "exit code $rc"
grep -q "STATISTICS at time 1000.0000" <<<"$out" || fail "no statistics at time 1000"
[ ! -e "$(dirname -- "$program")/\$CON1" ] || fail "listing file \$CON1 left behind"

entries=$(awk '$1=="EL_QUEUE" {print $5; exit}' <<<"$out")
busy=$(awk '$1=="U_SERVER" {print $2; exit}' <<<"$out")
left=$(awk '$1=="EL_LEAVE" {print $5; exit}' <<<"$out")
arrivals=$(awk '$1=="ARRIVE" && $4=="arrivals" {print $5; exit}' <<<"$out")
exits=$(awk '$1=="LEAVE" && $4=="exits" {print $5; exit}' <<<"$out")
transit=$(awk '$1=="LEAVE" && $4=="exits" {print $9; exit}' <<<"$out")
[ "$arrivals" = "$entries" ] || fail "ARRIVE counted $arrivals arrivals, its list $entries entries"
[ "$exits" = "$left" ] || fail "LEAVE counted $exits exits, its list $left entries"
awk -v t="$transit" 'BEGIN { exit !(t >= 10 && t <= 150) }' || fail "mean transit time $transit not near 40"
awk -v n="$entries" 'BEGIN { exit !(n >= 70 && n <= 130) }' || fail "arrivals $entries not near 100"
awk -v n="$left" -v a="$entries" 'BEGIN { exit !(n <= a && n >= a - 15) }' ||
  fail "departures $left do not follow arrivals $entries"
awk -v u="$busy" 'BEGIN { exit !(u >= 0.5 && u <= 0.97) }' || fail "utilisation $busy not near 0.8"
runs=$(grep -c "STATISTICS at time 1000.0000" <<<"$out")
[ "$runs" = 1 ] || fail "the console form ran $runs times"
answered=$(cd "$(dirname -- "$program")" && printf 'R\nQ\n' | timeout 20 "$program" 2>&1)
[ "$(grep -c "STATISTICS at time 1000.0000" <<<"$answered")" = 1 ] ||
  fail "the console form read answers from a pipe"
edited=$(cd "$(dirname -- "$editor")" && printf 'R\nQ\n' | timeout 20 "$editor" 2>&1)
rc=$?
[ $rc -eq 0 ] || fail "editor form: exit code $rc"
[ "$(grep -c "STATISTICS at time 1000.0000" <<<"$edited")" = 2 ] ||
  fail "the editor form did not run again on R"

reps=$(cd "$(dirname -- "$replic")" && printf '3\nN\nQ\n' | timeout 20 "$replic" 2>&1)
[ "$(grep -c "STATISTICS at time" <<<"$reps")" = 1 ] && grep -q "replication 3" <<<"$reps" ||
  fail "REPLIC 3 without statistics after each: not one report of replication 3"
reps=$(cd "$(dirname -- "$replic")" && printf '3\nY\nQ\n' | timeout 20 "$replic" 2>&1)
firsts=$(awk '$1=="ARRIVE" && $4=="arrivals" {print $5}' <<<"$reps" | head -2 | tr '\n' ' ')
[ "$(grep -c "STATISTICS at time" <<<"$reps")" = 4 ] ||
  fail "REPLIC 3 with statistics after each: not 4 reports"
[ "${firsts% *}" != "${firsts#* }" ] || fail "replications 1 and 2 drew the same numbers: $firsts"

trace=$(cd "$(dirname -- "$traced")" && timeout 20 "$traced" < /dev/null 2>&1)
grep -q "^NODE SERVER\[1\]" <<<"$trace" || fail "no node trace lines"
grep -q "^FUTURE EVENTS AT" <<<"$trace" || fail "no event list in the trace"
grep -q "^DELETED MESS#" <<<"$trace" || fail "no trace of destroyed messages"
grep -q "STATISTICS at time 30.0000" <<<"$trace" || fail "traced run did not end at 30"

if [ $status -ne 0 ]; then
  echo "$out"
else
  echo "ok   MM1: $entries arrivals, $left departures, utilisation $busy, transit time $transit"
fi
exit $status
