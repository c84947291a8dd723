#!/usr/bin/env bash
# Builds the game's content and prints where its contact sheet is: one PNG
# with every generated bitmap and design picture, and scenes composed from
# them the way the game draws (tokens through their masks on the board, a
# prompt, the dialogs).
# usage: scripts/contact-sheet.sh [build-dir]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dir=${1:-build}
cmake -S "$here" -B "$here/$dir" >/dev/null
cmake --build "$here/$dir" --target teskplay_content -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
echo "$here/$dir/content/contact-sheet.png"
