#!/usr/bin/env bash
# Checks the layers, sets everything up, builds (cmake options may be given
# as arguments) and runs every test, headless.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUARNEL_BUILD_DIR:-$root/build}"
bash "$root/scripts/check-layers"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" "$@"
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j "$(nproc)" --timeout 600
