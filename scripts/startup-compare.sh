#!/usr/bin/env bash
# Times, side by side on one virtual screen, how long the game takes from its
# start to its window showing, and how long a bare Qt window with a menu bar
# and a 640 x 442 picture takes that also starts GStreamer; RUNS each,
# alternately. Prints the median of each in milliseconds and their ratio.
# usage: scripts/startup-compare.sh [runs] [build dir]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-9}
build=${2:-build}
game="$here/$build/bin/Teskplay"
bare="$here/$build/benchmarks/tesk_bare_window"
for p in "$game" "$bare"; do [ -x "$p" ] || { echo "error: $p is not built" >&2; exit 1; }; done

# shellcheck source=lib/pantalla-virtual.sh
. "$here/scripts/lib/pantalla-virtual.sh"
en_pantalla_virtual $((runs * 60 + 60)) 1280x1024x24 "$runs" "$build"

config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT

# Milliseconds from the start of program $1 to a shown window named $2.
time_to_window() {
  local start end pid
  start=$(date +%s%N)
  XDG_CONFIG_HOME="$config" TESK_AUDIO=null QT_QPA_PLATFORM=xcb "$1" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; do :; done
  end=$(date +%s%N)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

game_times=()
bare_times=()
for ((i = 0; i < runs; i++)); do
  game_times+=("$(time_to_window "$game" '^TESK - Brolan$')")
  bare_times+=("$(time_to_window "$bare" '^Bare window$')")
done
g=$(printf '%s\n' "${game_times[@]}" | median)
b=$(printf '%s\n' "${bare_times[@]}" | median)
echo "game: ${game_times[*]} ms (median $g)"
echo "bare Qt window with GStreamer: ${bare_times[*]} ms (median $b)"
awk -v g="$g" -v b="$b" 'BEGIN { printf "ratio %.2f\n", g / b }'
