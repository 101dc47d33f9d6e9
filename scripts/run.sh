#!/usr/bin/env bash
# Sets everything up, builds and starts Quarnel. Arguments are documents to open.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
exec "${QUARNEL_BUILD_DIR:-$root/build}/quarnel" "$@"
