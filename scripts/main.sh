#!/usr/bin/env bash
# Builds everything, then takes the example model examples/single_server.tpn the whole way: talc
# translates it, dwtpp builds the simulation program with Free Pascal, and the program runs ten
# replications in batch mode and prints its report: each statistic's mean over the replications
# with the half-width of its 95 % confidence interval, to compare with the theory in the model's
# comment. The work is done in build/example/, where the program also leaves the report in
# single_server.rep and the same figures as CSV in single_server.csv.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
bin=$(pwd)/build/bin
work=$(pwd)/build/example
rm -rf "$work"
mkdir -p "$work"
cp examples/single_server.tpn "$work/"
cd "$work"
"$bin/talc" single_server.tpn
"$bin/dwtpp" "$work/single_server" "$bin/" "$work/"
./single_server --replications 10 </dev/null
