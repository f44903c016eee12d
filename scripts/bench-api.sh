#!/usr/bin/env bash
# Measures GET /sources of the local HTTP API with wrk: the program runs on its simulated
# devices (offscreen when there is no display), wrk asks over 64 connections for 10 s.
# Usage: bash scripts/bench-api.sh [build folder, default build/dev]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/dev}"
port="${NRV_BENCH_PORT:-18080}"
home="$(mktemp -d)"
trap 'kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; rm -rf "$home"' EXIT

HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
  QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" NRV_API_PORT="$port" NRV_UPDATE_SERVICE= \
  POCL_CACHE_DIR="${POCL_CACHE_DIR:-$PWD/$build/pocl-cache}" \
  "$build/norvanta_app" >"$home/console.txt" 2>&1 &
app=$!
for _ in $(seq 1 120); do
  grep -q "API server started." "$home/console.txt" 2>/dev/null && break
  sleep 0.5
done
grep -q "API server started." "$home/console.txt" || { echo "bench-api: the API did not start"; exit 1; }
wrk -t4 -c64 -d10s "http://127.0.0.1:$port/sources"
