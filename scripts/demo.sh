#!/usr/bin/env bash
# Builds the program, prepares a demo database with its ini files and starts the program on it.
# Safe to run again: the packages, the build and the demo database are made only when missing (the
# database also when it was made in an earlier month);
# the ini files are written afresh each time. Without a display it stops after the preparation.
#
#   bash scripts/demo.sh
#
# The demo database lives in ${XDG_DATA_HOME:-~/.local/share}/ctokkm/demo/. The saved password
# is CTOKKM_DEMO_PASSWORD (default "masterkey"); the embedded engine does not check it.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/deps.sh
cmake --preset release
cmake --build --preset release

bin="$root/build/release/bin"
data="${XDG_DATA_HOME:-$HOME/.local/share}/ctokkm/demo"
db="$data/demo.fdb"
ini="$data/demo.ini"
mkdir -p "$data"

# The demo data lies around the day it is made; a database made in an earlier month (or before
# the day was kept beside it) is made again, so that the visits, requests and due dates are current.
today="$(date +%F)"
if [ ! -f "$db" ] || [ "$(cut -c1-7 "$db.day" 2>/dev/null)" != "${today:0:7}" ]; then
  # Made under another name first, so that an interrupted run leaves no half-filled database.
  rm -f "$db.new"
  "$bin/ctokkm-demo-data" --today "$today" "$db.new"
  mv "$db.new" "$db"
  echo "$today" > "$db.day"
fi

export CTOKKM_DEMO_PASSWORD="${CTOKKM_DEMO_PASSWORD:-masterkey}"
"$bin/ctokkm-demo-data" --write-ini "$ini" --base "$db" --forms "$root/templates/" \
  --login SYSDBA --password-env CTOKKM_DEMO_PASSWORD

# The program reads base.ini beside itself, or from the user's config folder when it cannot
# write there.
if { [ -e "$bin/base.ini" ] && [ -w "$bin/base.ini" ]; } || { [ ! -e "$bin/base.ini" ] && [ -w "$bin" ]; }; then
  base_ini="$bin/base.ini"
else
  base_ini="${XDG_CONFIG_HOME:-$HOME/.config}/ctokkm/base.ini"
  mkdir -p "$(dirname "$base_ini")"
fi
"$bin/ctokkm-demo-data" --write-base-ini "$base_ini" --open "$ini"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Нет дисплея (DISPLAY и WAYLAND_DISPLAY не заданы): программа собрана, демо-база готова."
  echo "  база данных: $db"
  echo "  запуск:      $bin/ctokkm"
  exit 0
fi
exec "$bin/ctokkm"
