#!/usr/bin/env bash
# Configures and builds one build tree.
# usage: scripts/build.sh <build-dir> [extra cmake arguments...]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dir=$1; shift
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$here" -B "$here/$dir" -DCMAKE_BUILD_TYPE="${TESK_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$here/$dir" -j "$jobs"
