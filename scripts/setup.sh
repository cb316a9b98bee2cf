#!/usr/bin/env bash
# Installs the Debian packages that building and testing the toolchain needs, when they are missing.
# As root it installs them with apt-get; otherwise it names the command to run and stops.
set -euo pipefail

packages=(
  g++ cmake make            # the translator and the editor
  libgtest-dev libgmock-dev # unit tests
  fp-compiler               # builds the generated simulation programs
  qt6-base-dev              # the editor (Widgets, Print Support, Test)
  xvfb xauth                # the editor's screenshot command
  poppler-utils             # the editor's print test reads the PDF it prints
  clang libclang-rt-14-dev  # fuzzing and sanitizer builds
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "setup: missing Debian packages: ${missing[*]}" >&2
  echo "setup: install them with: sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}" >/dev/null
