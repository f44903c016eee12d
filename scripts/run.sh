#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Norvanta Pro and starts it on its simulated devices.
# Without a display the program runs on Qt's offscreen platform, so its start-up log still shows.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset dev
cmake --build --preset dev --parallel "$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run: no display found, starting on the offscreen platform"
  export QT_QPA_PLATFORM=offscreen
fi
export POCL_CACHE_DIR="${POCL_CACHE_DIR:-$PWD/build/dev/pocl-cache}"
exec ./build/dev/norvanta_app "$@"
