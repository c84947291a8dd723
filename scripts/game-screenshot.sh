#!/usr/bin/env bash
# Starts the game on a virtual screen and works it from outside, as a person
# would: clicks Options, then Demo, with the pointer; lets the demo play for
# SECONDS and saves a picture of the screen; then closes the game with
# Ctrl+S. Every ten seconds it prints the game's resident memory
# ("rss-kib <second> <KiB>"); the last line is its peak:
#   peak-rss-kib N
# usage: scripts/game-screenshot.sh [seconds] [out.png] [build dir]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-20}
out=${2:-$here/build/game-screenshot.png}
build=${3:-build}
program="$here/$build/bin/Teskplay"
[ -x "$program" ] || { echo "error: $program is not built" >&2; exit 1; }
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "error: seconds is a whole number" >&2; exit 1; }

# shellcheck source=lib/pantalla-virtual.sh
. "$here/scripts/lib/pantalla-virtual.sh"
en_pantalla_virtual $((seconds + 120)) 1280x1024x24 "$seconds" "$out" "$build"

# shellcheck source=lib/juego-en-pantalla.sh
. "$here/scripts/lib/juego-en-pantalla.sh"
empezar_juego
menu 65 -12          # Options > Demo

for ((t = 0; t < seconds; t += 10)); do
  echo "rss-kib $t $(awk '/^VmRSS:/ { print $2 }' "/proc/$game/status")"
  sleep $((seconds - t < 10 ? seconds - t : 10))
done
import -window root "$out"
peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$game/status")

echo "saved $out"
terminar_juego
echo "peak-rss-kib $peak"
[ "$status" -eq 0 ]
