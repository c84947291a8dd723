#!/usr/bin/env bash
# Starts About on a virtual screen, clicks a product button and saves a PNG
# of the screen.
# usage: scripts/about-screenshot.sh [build dir] [button row 1-10] [output.png]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-build}
row=${2:-2}
out=${3:-$here/$build/about-screenshot.png}
program="$here/$build/bin/About"
[ -x "$program" ] || { echo "error: $program is not built" >&2; exit 1; }
TESK_ABOUT_CLICK="$row" TESK_ABOUT_SCREENSHOT="$out" QT_QPA_PLATFORM=xcb \
  timeout 60 xvfb-run -a -s "-screen 0 1024x768x24" "$program"
echo "saved $out"
