#!/usr/bin/env bash
# The whole chain on the example single-server model: talc translates it in a folder whose
# path holds a blank, dwtpp builds it, the program runs with standard input not a terminal
# for 100000 time units.  The statistics must agree with M/M/1 queueing theory (arrival
# rate 0.1, service rate 0.125): utilisation 0.8, 3.2 waiting, 32 time units of waiting,
# service 8.  The same run again gives byte-identical report and CSV files, another seed
# other figures; a model whose run fails (a random stream out of range, a continuous node
# without a step) reports it on standard error with exit code 1; figures too large for a
# capacity are still numbers.
# Skipped (exit code 77) while the translator writes no main program.
# usage: talc_example.sh TALC BIN-FOLDER MODEL WORK-FOLDER
set -u
talc=$1
bin=$2
model=$3
work=$4
dir="$work/example model/"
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

# built NAME: the model on standard input is translated and built in the folder $work/NAME/.
built() {
  local d="$work/$1/"
  rm -rf -- "$d"
  mkdir -p -- "$d"
  cat > "$d$stem.tpn"
  (cd -- "$d" && "$talc" "$stem.tpn" > talc.out 2>&1 && "$bin/dwtpp" "$d$stem" "$bin/" "$d" > build.out 2>&1) ||
    { fail "$1 was not built"; return 1; }
}

# failing NAME PATTERN...: the model on standard input must end with exit code 1 and standard
# error lines that match the patterns, one after the other.
failing() {
  local bad="$work/$1/" name=$1 rc
  shift
  built "$name" || return
  (cd -- "$bad" && timeout 60 "./$stem" < /dev/null > stdout 2> stderr)
  rc=$?
  [ $rc -eq 1 ] || fail "$name: a run-time error ended the program with exit code $rc"
  local line=0 pattern
  for pattern in "$@"; do
    line=$((line + 1))
    sed -n "${line}p" "$bad/stderr" | grep -q -- "$pattern" ||
      fail "$name: standard error line $line is not '$pattern': $(cat -- "$bad/stderr")"
  done
}

# Run control. A replication in which no event falls due before TSIM still counts.
if built "idle model" <<'MODEL'
MODEL IDLE;
NETWORK
  LATE (A) ::
    N := 5;
INIT
  TSIM := 10; N := 1;
  ACT(LATE, 30);
DECL
  VAR N: INTEGER;
  STATISTICS N;
END.
MODEL
then
  d="$work/idle model/"
  (cd -- "$d" && timeout 60 "./$stem" -r 3 < /dev/null > stdout 2>&1)
  grep -q "summary of 3 replications" "$d/stdout" || fail "idle model: not a summary of 3 replications"
  [ "$(cut -d, -f1 "$d$stem.csv" | sed 1d | sort -u | tr '\n' ' ')" = "0 1 2 3 " ] ||
    fail "idle model: the CSV does not hold replications 1 to 3 and the summary"
fi

# An event list that runs empty ends the run at once: node 1, a C node never activated, is not
# run as if an event had fallen due, so its variable never leaves 0.
if built "empty list model" <<'MODEL'
MODEL EMPTY;
NETWORK
  TANK (C) ::
    LEVEL := LEVEL + 1;
  ONCE (A) ::
    N := 2;
INIT
  TSIM := 10; LEVEL := 0; DT_TANK := 1; N := 1;
  ACT(ONCE, 3);
DECL
  VAR LEVEL: CONT; N: INTEGER;
  STATISTICS LEVEL, N;
END.
MODEL
then
  d="$work/empty list model/"
  (cd -- "$d" && timeout 60 "./$stem" < /dev/null > stdout 2>&1)
  [ "$(csv_get "$d$stem.csv" 1 variable LEVEL maximum)" = 0 ] && [ "$(csv_get "$d$stem.csv" 1 variable N current)" = 2 ] ||
    fail "empty list model: node 1 ran after the last event"
fi

# A STAT at the last moment of the run reports the run as it stands; the final report comes
# after the event that called it, and every report counts the events of its own run.
if built "stat model" <<'MODEL'
MODEL STATEND;
NETWORK
  CTL (A) ::
    STAT;
    N := 99;
INIT
  TSIM := 20; N := 1;
  ACT(CTL, 20);
DECL
  VAR N: INTEGER;
  STATISTICS N;
END.
MODEL
then
  d="$work/stat model/"
  (cd -- "$d" && timeout 60 "./$stem" -r 2 < /dev/null > stdout 2>&1)
  [ "$(csv_get "$d$stem.csv" 2 variable N current)" = 99 ] && [ "$(csv_get "$d$stem.csv" 0 variable N maximum)" = 99 ] ||
    fail "stat model: the last replication was kept at its STAT, not at its end"
  [ "$(grep -c '^Events executed: 1$' "$d/stdout")" = 2 ] && ! grep -q '^Events executed: [02-9]' "$d/stdout" ||
    fail "stat model: the reports do not count the events of their own run"
fi

# The runtime's own check: an Erlang service time of K = 0 phases.
failing "failing model" "^run-time error at time [0-9.]*: ERLG: number of phases below 1" <<'MODEL'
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

# An error of the model's own Pascal, a division by zero: the same form, and where it happened.
failing "dividing model" "^run-time error at time 10.0000: division by zero$" "^  at SERVER, line [0-9]* of unid1.pas$" <<'MODEL'
MODEL DIVIDING;
NETWORK
  ARRIVE (I) SERVER ::
    IT := 10;
  SERVER (R) LEAVE ::
    STAY := 100 DIV K;
  LEAVE (E) ::
INIT
  TSIM := 1000;
  K := 0;
  ACT(ARRIVE, 10);
DECL
  VAR K: INTEGER;
END.
MODEL

# Only a resource's capacity reads as unlimited (inf in the CSV); any other figure, however
# large, is a number.
if built "big figures model" <<'MODEL'
MODEL BIG;
NETWORK
  ARRIVE (I) DESK ::
    IT := 1;
  DESK (R) LEAVE ::
    STAY := 1.5;
  LEAVE (E) ::
  TICK (A) ::
    X := X * 1E30;
INIT
  TSIM := 10;
  DESK := MAXREAL; X := 1;
  ACT(ARRIVE, 0); ACT(TICK, 2); ACT(TICK, 4); ACT(TICK, 6);
DECL
  VAR X: REAL;
  STATISTICS X;
END.
MODEL
then
  d="$work/big figures model/"
  (cd -- "$d" && timeout 60 "./$stem" < /dev/null > stdout 2>&1)
  [ "$(csv_get "$d$stem.csv" 1 resource DESK capacity)" = inf ] ||
    fail "big figures model: an unlimited capacity is not inf in the CSV"
  within "$(csv_get "$d$stem.csv" 1 variable X maximum)" 9.9e89 1.1e90 ||
    fail "big figures model: a variable of 1E90 is '$(csv_get "$d$stem.csv" 1 variable X maximum)' in the CSV"
  [ "$(grep -c unlimited "$d/stdout")" = 1 ] ||
    fail "big figures model: 'unlimited' stands elsewhere than at the capacity: $(grep unlimited "$d/stdout")"
fi

# A continuous node whose step DT_<node> is never set ends the run at its first step instead
# of stepping at the present time for ever; one whose first step is the event that falls after
# TSIM never runs, and never needs it.
stepless() {
  cat <<MODEL
MODEL STEPLESS;
NETWORK
  TANK (C) ::
    LEVEL := LEVEL + 1;
  TICK (A) ::
    ACT(TICK, 1);
INIT
  TSIM := 9.5;
  LEVEL := 0;
  ACT(TANK, $1);
  ACT(TICK, 0);
DECL
  VAR LEVEL: CONT;
  STATISTICS LEVEL;
END.
MODEL
}
failing "stepless model" \
  "^run-time error at time 0.0000: continuous node TANK: its step DT_TANK is 0.0000, it must be positive$" \
  < <(stepless 0)
if built "late stepless model" < <(stepless 9.7); then
  d="$work/late stepless model/"
  (cd -- "$d" && timeout 60 "./$stem" -r 2 < /dev/null > stdout 2> stderr) ||
    fail "late stepless model: a continuous node that never steps ended the run: $(cat -- "$d/stderr")"
fi

if [ $status -ne 0 ]; then
  echo "$out"
else
  echo "ok   utilisation $busy, waiting $queue, wait $wait, service $service"
fi
exit $status
