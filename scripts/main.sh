#!/usr/bin/env bash
# Builds everything and translates the bundled example model.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
mkdir -p build/example
cp examples/single_server.tpn build/example/
cd build/example
../bin/talc single_server.tpn
