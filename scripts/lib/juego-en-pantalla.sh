# Shared by the scripts that work the game on a virtual screen from outside,
# as a person would, with xdotool. Source it after setting `program`; call
# empezar_juego first. The screen has no window manager: the window keeps
# its designed size at the top left of the screen.

config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT

# Starts the game (extra environment in "$@") and waits for its window: its
# place and size in X, Y, WIDTH, HEIGHT, its process in `game`.
empezar_juego() {
  env XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=xcb "$@" "$program" 2>/dev/null &
  game=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^TESK - Brolan$' | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  sleep 1
}

click() { xdotool mousemove --sync "$1" "$2" click 1; sleep 0.3; }

# A click at (x, y) of the board: it lies under the menu bar, centred in the
# designed client area.
click_tablero() { click $((X + 76 + $1)) $((Y + 75 + $2)); }

# Drags with the pointer from (x, y) to (x, y2), five pixels at a time.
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

# Opens menu bar title at x offset $1, and clicks the item $2 pixels below
# the top of the menu that opens (negative: above its bottom).
menu() {
  click $((X + $1)) $((Y + 8))
  local popup
  popup=$(timeout 10 xdotool search --sync --onlyvisible --class 'Teskplay' | grep -v "^$window$" | tail -n 1)
  eval "$(xdotool getwindowgeometry --shell "$popup" | sed 's/^/MENU_/')"
  if [ "$2" -ge 0 ]; then click $((MENU_X + 30)) $((MENU_Y + $2)); else click $((MENU_X + 30)) $((MENU_Y + MENU_HEIGHT + $2)); fi
}

# The dialog named $1 that opened over the main window: its place and size
# as D_X, D_Y, D_WIDTH, D_HEIGHT.
dialog() {
  local found
  found=$(timeout 10 xdotool search --sync --onlyvisible --name "$1" | grep -v "^$window$" | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$found" | sed 's/^/D_/')"
  sleep 0.5
}

# No window manager gives the game's window the focus back when a dialog
# closes, so the next tick pauses the game, as switching away does: the
# pause button, centred on the board, goes on with it.
resume() {
  sleep 1
  click_tablero 320 221
  sleep 1
}

# Ctrl+S ends the game; its exit code in `status`.
terminar_juego() {
  xdotool windowactivate --sync "$window" key ctrl+s 2>/dev/null || xdotool key ctrl+s
  status=0
  wait "$game" || status=$?
  echo "the game ended with exit code $status"
}
