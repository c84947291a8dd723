#!/usr/bin/env bash
# Starts About on a virtual screen and works it from outside, as a person
# would: clicks product button ROW and rests the pointer on it, then moves the
# pointer straight from the button out of the window, and saves a picture of
# the screen at both moments; then closes About with its close button.
# usage: scripts/about-screenshot.sh [build dir] [button row 1-8] [output prefix]
# writes <prefix>-hover.png and <prefix>-left.png (default prefix
# <build dir>/about-screenshot)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-build}
row=${2:-2}
prefix=${3:-$here/$build/about-screenshot}
program="$here/$build/bin/About"
[ -x "$program" ] || { echo "error: $program is not built" >&2; exit 1; }
[[ "$row" =~ ^[1-8]$ ]] || { echo "error: the button row is 1 to 8" >&2; exit 1; }

# shellcheck source=lib/pantalla-virtual.sh
. "$here/scripts/lib/pantalla-virtual.sh"
en_pantalla_virtual 120 1024x768x24 "$build" "$row" "$prefix"

# Button places and the window's frame, as the program has them.
button_at() {
  sed -nE 's/^[[:space:]]*\{[0-9]+, \{([0-9]+), ([0-9]+)\}.*/\1 \2/p' "$here/showcase/TablaBotones.h" | sed -n "${1}p"
}
frame=$(sed -nE 's/.*kDialogFrame = ([0-9]+);.*/\1/p' "$here/platform/winapi/RawTypes.h")

QT_QPA_PLATFORM=xcb "$program" &
about=$!
window=$(timeout 30 xdotool search --sync --name '^About!!$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"

# A point well inside button $1, on the screen.
point_on() {
  local bx by
  read -r bx by < <(button_at "$1")
  echo $((X + frame + bx + 15)) $((Y + frame + by + 15))
}

sleep 1
xdotool mousemove --sync $(point_on "$row")
sleep 0.3
xdotool click 1
sleep 0.5
import -window root "$prefix-hover.png"
# Straight out of the window: the button sees no move off it.
xdotool mousemove --sync 2 2
sleep 0.5
import -window root "$prefix-left.png"

xdotool mousemove --sync $(point_on 10)
sleep 0.3
xdotool click 1
status=0
wait "$about" || status=$?
echo "saved $prefix-hover.png and $prefix-left.png; About ended with exit code $status"
[ "$status" -eq 0 ]
