#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the normal
# build and once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
"$here/scripts/install-deps.sh"

"$here/scripts/build.sh" build
(cd "$here/build" && ctest --output-on-failure --timeout 300 -j "$jobs")

"$here/scripts/build.sh" build-asan -DTESK_SANITIZE=ON
(cd "$here/build-asan" && ctest --output-on-failure --timeout 300 -j "$jobs")
