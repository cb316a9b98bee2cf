#!/usr/bin/env bash
# Compiles and runs dist_test.pas against the runtime units.
# usage: dist_test.sh RUNTIME-FOLDER WORK-FOLDER
set -u
here=$(cd -- "$(dirname -- "$0")" && pwd)
mkdir -p -- "$2"
fpc -Mdelphi -Aas -l- -v0ew -Fu"$1" -FU"$2" -o"$2/dist_test" "$here/dist_test.pas" || exit 1
"$2/dist_test"
