#!/usr/bin/env bash
# Opens the platform's screenshot window on a virtual X server and saves what
# it shows, so anyone can look at what the platform draws.
# usage: tests/kit/screenshot.sh [output.png]   (after scripts/build.sh build)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=${1:-$here/build/platform-screenshot.png}
program=$here/build/tests/kit_screenshot
if [ ! -x "$program" ]; then
  echo "Build first: scripts/build.sh build" >&2
  exit 1
fi
xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb "$program" "$out"
