#!/usr/bin/env bash
# Starts the game on a virtual screen and works its two dialogs from outside,
# as a person would, saving a picture of each:
#   File > New: the tiger and the pig checked, the pig's computer box
#   unchecked (a person), the pointer resting on the flamingo; then OK,
#   which starts that game;
#   Options > Volume Control: the master knob dragged up, the wave knob
#   down; then OK.
# The mixer is the tests' ALSA card (built with the tests), so the machine's
# own volumes are never touched and the dialog opens without a sound card.
# A virtual screen has no window manager: the game pauses when a dialog
# closes, and the script clicks its pause button.
# Pictures: prefix-new-game.png and prefix-volume.png (the dialogs), and
# prefix-screen.png (the whole screen with the volume dialog).
# usage: scripts/dialog-screenshots.sh [prefix] [build dir]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
prefix=${1:-$here/build/dialog}
build=${2:-build}
program="$here/$build/bin/Teskplay"
card="$here/$build/tests/alsa/alsa-tarjeta.conf"
[ -x "$program" ] || { echo "error: $program is not built" >&2; exit 1; }
[ -f "$card" ] || { echo "error: $card is not built (build the tests)" >&2; exit 1; }

if [ -z "${DIALOG_SCREENSHOT_DISPLAY:-}" ]; then
  exec timeout 180 xvfb-run -a -s "-screen 0 1280x1024x24" \
    env DIALOG_SCREENSHOT_DISPLAY=1 "$0" "$prefix" "$build"
fi

config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT

XDG_CONFIG_HOME="$config" ALSA_CONFIG_PATH="$card" QT_QPA_PLATFORM=xcb "$program" 2>/dev/null &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^TESK - Brolan$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
sleep 1

click() { xdotool mousemove --sync "$1" "$2" click 1; sleep 0.3; }

# Opens menu bar title at x offset $1, and clicks the item $2 pixels below
# the top of the menu that opens (negative: above its bottom).
menu() {
  click $((X + $1)) $((Y + 8))
  local popup
  popup=$(timeout 10 xdotool search --sync --onlyvisible --class 'Teskplay' | grep -v "^$window$" | tail -n 1)
  eval "$(xdotool getwindowgeometry --shell "$popup" | sed 's/^/MENU_/')"
  if [ "$2" -ge 0 ]; then click $((MENU_X + 30)) $((MENU_Y + $2)); else click $((MENU_X + 30)) $((MENU_Y + MENU_HEIGHT + $2)); fi
}

# The dialog that opened over the main window: its place, as D_X and D_Y.
dialog() {
  local found
  found=$(timeout 10 xdotool search --sync --onlyvisible --name "$1" | grep -v "^$window$" | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$found" | sed 's/^/D_/')"
  sleep 0.5
}

drag() {
  xdotool mousemove --sync "$1" "$2" mousedown 1
  local y=$2
  while [ "$y" -ne "$3" ]; do
    if [ "$y" -lt "$3" ]; then y=$((y + 5)); else y=$((y - 5)); fi
    xdotool mousemove --sync "$1" "$y"
  done
  xdotool mouseup 1
  sleep 0.3
}

# No window manager runs here to give the game's window the focus back when
# a dialog closes, so the next tick pauses the game, as switching away does:
# the pause button, centred on the board, goes on with it.
resume() {
  sleep 1
  click $((X + 397)) $((Y + 296))
  sleep 1
}

menu 20 12           # File > New...
dialog '^New Game$'
click $((D_X + 92)) $((D_Y + 131))    # the tiger
click $((D_X + 182)) $((D_Y + 130))   # the pig
click $((D_X + 180)) $((D_Y + 208))   # the pig's computer box: a person
xdotool mousemove --sync $((D_X + 271)) $((D_Y + 130))   # resting on the flamingo
sleep 0.5
import -window root -crop "${D_WIDTH}x${D_HEIGHT}+${D_X}+${D_Y}" +repage "$prefix-new-game.png"
click $((D_X + 128)) $((D_Y + 263))   # OK
resume

menu 65 -34          # Options > Volume Control
dialog '^Tesk - Brolan$'
drag $((D_X + 51)) $((D_Y + 135)) $((D_Y + 75))    # master up
drag $((D_X + 148)) $((D_Y + 136)) $((D_Y + 171))  # wave down
xdotool mousemove --sync $((D_X + 100)) $((D_Y + 136))   # onto the Midi knob
sleep 0.5
import -window root -crop "${D_WIDTH}x${D_HEIGHT}+${D_X}+${D_Y}" +repage "$prefix-volume.png"
import -window root "$prefix-screen.png"
click $((D_X + 110)) $((D_Y + 255))   # OK
resume

xdotool windowactivate --sync "$window" key ctrl+s 2>/dev/null || xdotool key ctrl+s
status=0
wait "$game" || status=$?
echo "saved $prefix-new-game.png, $prefix-volume.png and $prefix-screen.png; the game ended with exit code $status"
[ "$status" -eq 0 ]
