#!/usr/bin/env bash
# Takes a screenshot of talpad after a compilation that fails: starts talpad under Xvfb with a
# small example model that has an error, compiles it with the translator of the build tree, and
# saves a PNG of the window with the translator's report over it.
#   scripts/talpad-screenshot.sh [OUTPUT.png] [BUILD_DIR]
# OUTPUT.png defaults to talpad-screenshot.png, BUILD_DIR to build (both relative to the
# current folder); BUILD_DIR/bin must hold talpad and talc.
set -euo pipefail

output=$(realpath -m "${1:-talpad-screenshot.png}")
build=$(realpath -m "${2:-build}")
for program in talpad talc; do
  if [ ! -x "$build/bin/$program" ]; then
    echo "talpad-screenshot: $build/bin/$program is missing: build the project first" >&2
    exit 1
  fi
done
command -v xvfb-run >/dev/null || { echo "talpad-screenshot: xvfb-run is missing (apt-get install xvfb xauth)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bank models"
model="$work/bank models/bank.tpn"
# A one-server bank whose last line lacks the dot of "END.", which the translator reports.
cat > "$model" <<'MODEL'
MODEL BANK;
(* One teller serves the customers of a small bank: they arrive every 5 minutes
   on the average, wait in QUEUE and are served in 4 minutes on the average. *)
NETWORK
  ENTRY (I) QUEUE ::
    IT := EXPO(5);
  QUEUE (L) TELLER ::
  TELLER (R) OUT ::
    STAY := EXPO(4);
  OUT (E) ::
INIT
  TSIM := 480;
  ACT(ENTRY, 0);
DECL
END
MODEL

# talpad finds talc in its own folder.
rm -f "$output"
xvfb-run -a -s "-screen 0 1024x768x24" \
  env QT_QPA_PLATFORM=xcb "$build/bin/talpad" --screenshot "$output" "$model"
if [ ! -s "$output" ]; then
  echo "talpad-screenshot: no screenshot was written" >&2
  exit 1
fi
echo "talpad-screenshot: wrote $output"
