#!/usr/bin/env bash
# Renews every picture of the operator's guide (docs/guide/images/*.png): builds the program and
# its picture taker, which opens the windows on a generated demo database under a virtual display
# (Xvfb), puts each in the state its step of the guide describes and saves it. Run it after a
# change to a window, look at the pictures and commit them with the text.
#
#   bash scripts/screenshots.sh
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

command -v xvfb-run >/dev/null || bash scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target ctokkm-guide-pictures

images="$root/docs/guide/images"
taken="$(mktemp -d)"
trap 'rm -rf "$taken"' EXIT
# The windows in the house style, at one size and with the same fonts on every machine.
xvfb-run -a -s "-screen 0 1280x900x24" env QT_QPA_PLATFORM=xcb QT_STYLE_OVERRIDE=Fusion LANG=ru_RU.UTF-8 \
  "$root/build/default/tests/guide_pictures/ctokkm-guide-pictures" "$taken"
# Only a complete set replaces the pictures, so a failed run leaves the guide as it was.
rm -f "$images"/*.png
mkdir -p "$images"
cp "$taken"/*.png "$images"/
echo "$(ls "$images"/*.png | wc -l) pictures in $images"
