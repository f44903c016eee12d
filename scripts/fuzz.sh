#!/usr/bin/env bash
# Builds the fuzz preset and runs every libFuzzer target it has for the given number of
# seconds each (default 30): usage scripts/fuzz.sh [seconds].
# The targets are those the build lists in build/fuzz/fuzzers/*.fuzz (one per nrv_add_fuzzer
# call), each started on its seed folder and dictionary. New inputs that reach new code are
# kept in build/fuzz/corpus/<target>/, so longer or repeated runs build on the earlier ones.
# Fails when any target finds a crash, a leak, undefined behaviour or an input that takes
# longer than 5 seconds; the input that did it is kept in build/fuzz/findings/<target>/ and
# its path is printed.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-30}"
if ! [[ "${seconds}" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh [seconds per target]" >&2
  exit 2
fi

cmake --preset fuzz
cmake --build --preset fuzz --parallel "$(nproc)"

build="build/fuzz"
shopt -s nullglob
descriptions=("${build}"/fuzzers/*.fuzz)
if [ ${#descriptions[@]} -eq 0 ]; then
  echo "fuzz.sh: the build lists no fuzz targets" >&2
  exit 1
fi

# Each sanitizer's finding ends the run with an error: leaks are looked for after each input,
# undefined behaviour aborts.
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:allocator_may_return_null=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

failed=()
for description in "${descriptions[@]}"; do
  name="$(basename "${description}" .fuzz)"
  seeds="$(sed -n 's/^seeds=//p' "${description}")"
  dictionary="$(sed -n 's/^dictionary=//p' "${description}")"
  target="${build}/fuzzers/${name}"
  corpus="${build}/corpus/${name}"
  findings="${build}/findings/${name}"
  mkdir -p "${corpus}" "${findings}"
  args=(-max_total_time="${seconds}" -timeout=5 -rss_limit_mb=4096 -print_final_stats=1
        -artifact_prefix="${findings}/")
  if [ -n "${dictionary}" ]; then args+=(-dict="${dictionary}"); fi
  echo "=== fuzz.sh: ${name} for ${seconds} s"
  if [ ! -x "${target}" ]; then
    echo "fuzz.sh: ${target} was not built" >&2
    failed+=("${name}")
    continue
  fi
  if ! "${target}" "${args[@]}" "${corpus}" "${seeds}" > "${findings}/last-run.log" 2>&1; then
    tail -n 60 "${findings}/last-run.log"
    echo "fuzz.sh: ${name} FAILED; input kept as:" >&2
    for kept in "${findings}"/crash-* "${findings}"/leak-* "${findings}"/timeout-* "${findings}"/oom-*; do
      echo "  ${kept}" >&2
    done
    failed+=("${name}")
  else
    grep -E "^stat::(number_of_executed_units|new_units_added)" "${findings}/last-run.log" || true
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz.sh: failed: ${failed[*]}" >&2
  exit 1
fi
echo "=== fuzz.sh: ${#descriptions[@]} targets ran ${seconds} s each without a finding"
