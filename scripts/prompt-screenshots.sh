#!/usr/bin/env bash
# Starts the game on a virtual screen and plays a person's first turns from
# outside, as a person would, saving a picture of each prompt:
#   File > New: the tiger seated as a person, the pig as the computer;
#   the throw prompt (prefix-throw.png); the hidden buttons that force the
#   die (Shift+Ctrl+Alt+K) give two sixes: a token leaves its nest, and the
#   next six asks whether to take another out (prefix-take-out.png); "take it
#   out" stacks two tokens on the exit square; a three asks how many of the
#   stack move (prefix-how-many.png); one moves, and at the tiger's next turn
#   a two asks which token (prefix-choose.png).
# usage: scripts/prompt-screenshots.sh [prefix] [build dir]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
prefix=${1:-$here/build/prompt}
build=${2:-build}
program="$here/$build/bin/Teskplay"
[ -x "$program" ] || { echo "error: $program is not built" >&2; exit 1; }

# shellcheck source=lib/pantalla-virtual.sh
. "$here/scripts/lib/pantalla-virtual.sh"
en_pantalla_virtual 300 1280x1024x24 "$prefix" "$build"

# shellcheck source=lib/juego-en-pantalla.sh
. "$here/scripts/lib/juego-en-pantalla.sh"
empezar_juego TESK_AUDIO=null

# The colour the screen shows at board point (x, y).
color_tablero() {
  import -window root -crop "1x1+$((X + 76 + $1))+$((Y + 75 + $2))" +repage txt:- | sed -n '2s/.*#\([0-9A-F]*\).*/\1/p'
}

# The tiger's speech bubble covers this point of the board while it asks.
pregunta=(480 240)
tablero_sin_pregunta=$(color_tablero "${pregunta[@]}")

# Waits until the tiger is asked again (its bubble shows), at most a minute.
esperar_pregunta() {
  for ((i = 0; i < 240; i++)); do
    [ "$(color_tablero "${pregunta[@]}")" != "$tablero_sin_pregunta" ] && { sleep 0.5; return 0; }
    sleep 0.25
  done
  echo "error: the tiger was not asked" >&2
  return 1
}

# Waits until the tiger's bubble has gone.
esperar_respuesta() {
  for ((i = 0; i < 240; i++)); do
    [ "$(color_tablero "${pregunta[@]}")" = "$tablero_sin_pregunta" ] && return 0
    sleep 0.25
  done
}

forzar_dado() { click_tablero "$1" "$2"; esperar_respuesta; }
boton_seis() { forzar_dado 623 144; }
boton_tres() { forzar_dado 623 116; }
boton_dos() { forzar_dado 588 116; }

menu 20 12                            # File > New...
dialog '^New Game$'
click $((D_X + 92)) $((D_Y + 131))    # the tiger
click $((D_X + 95)) $((D_Y + 210))    # its computer box: a person
click $((D_X + 182)) $((D_Y + 130))   # the pig, played by the computer
click $((D_X + 128)) $((D_Y + 263))   # OK
resume

esperar_pregunta
import -window root "$prefix-throw.png"
# Held one after the other: sent at once, the modifiers reach the game after the K.
xdotool keydown Shift_L keydown Control_L keydown Alt_L
sleep 0.2
xdotool key k
sleep 0.2
xdotool keyup Alt_L keyup Control_L keyup Shift_L
sleep 0.5
boton_seis                            # a token leaves its nest; a six plays again
esperar_pregunta
boton_seis
esperar_pregunta
import -window root "$prefix-take-out.png"
click_tablero 534 192                 # "take it out": two tokens on the exit square
esperar_respuesta
esperar_pregunta
boton_tres
esperar_pregunta
import -window root "$prefix-how-many.png"
click_tablero 515 225                 # one token icon
click_tablero 530 243                 # Ok
esperar_respuesta
esperar_pregunta                      # after the pig's turn
boton_dos
esperar_pregunta
import -window root "$prefix-choose.png"

echo "saved $prefix-throw.png, $prefix-take-out.png, $prefix-how-many.png and $prefix-choose.png"
terminar_juego
[ "$status" -eq 0 ]
