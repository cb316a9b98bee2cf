#!/usr/bin/env bash
# Builds everything, then takes the example model examples/single_server.tpn the whole way: talc
# translates it, dwtpp builds the simulation program with Free Pascal, and the program runs one
# replication in batch mode and prints its report (compare it with the theory in the model's
# comment). The work is done in build/example/.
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
./single_server </dev/null
