#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" build
if [ ! -x "$here/build/bin/Teskplay" ]; then
  echo "The game window is not built yet: there is nothing to start."
  exit 0
fi
exec "$here/build/bin/Teskplay"
