#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, checks that every C++ and OpenCL source follows
# .clang-format, builds everything with warnings as errors and runs the whole test suite
# through CTest, then the tests labelled for AddressSanitizer and
# ThreadSanitizer in their own builds. Fails when any build or test fails.
# NRV_SKIP_SANITIZERS=1 skips the two sanitizer builds (quicker local runs).
# NRV_DROP_BUILDS=1 deletes each build folder once its tests pass, so a clean clone never
# holds more than one build at a time (CI's disk is shared).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/check-format.sh
jobs="$(nproc)"

run_preset() {
  local preset="$1"
  echo "=== test.sh: preset ${preset}"
  cmake --preset "${preset}"
  cmake --build --preset "${preset}" --parallel "${jobs}"
  ctest --preset "${preset}" --no-tests=ignore
  if [ "${NRV_DROP_BUILDS:-0}" = "1" ]; then
    rm -rf "build/${preset}"
  fi
}

run_preset ci
if [ "${NRV_SKIP_SANITIZERS:-0}" != "1" ]; then
  run_preset asan
  run_preset tsan
fi
echo "=== test.sh: all test runs passed"
