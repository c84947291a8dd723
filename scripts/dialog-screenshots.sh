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

# shellcheck source=lib/pantalla-virtual.sh
. "$here/scripts/lib/pantalla-virtual.sh"
en_pantalla_virtual 180 1280x1024x24 "$prefix" "$build"

# shellcheck source=lib/juego-en-pantalla.sh
. "$here/scripts/lib/juego-en-pantalla.sh"
empezar_juego ALSA_CONFIG_PATH="$card"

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

echo "saved $prefix-new-game.png, $prefix-volume.png and $prefix-screen.png"
terminar_juego
[ "$status" -eq 0 ]
