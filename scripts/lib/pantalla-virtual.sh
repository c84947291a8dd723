# Shared by the scripts that show a program on a virtual screen.

# Runs the calling script again, with the arguments after the first two, on
# a virtual X screen of size $2 (e.g. 1280x1024x24) for at most $1 seconds;
# returns at once when the script already runs on one.
en_pantalla_virtual() {
  [ -n "${TESK_PANTALLA_VIRTUAL:-}" ] && return 0
  local limite=$1 pantalla=$2
  shift 2
  exec timeout "$limite" xvfb-run -a -s "-screen 0 $pantalla" env TESK_PANTALLA_VIRTUAL=1 "$0" "$@"
}
