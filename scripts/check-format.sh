#!/usr/bin/env bash
# Checks that every tracked C++, C and OpenCL source follows .clang-format.
# --fix rewrites the files in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.c' '*.cl')
if [ "${1:-}" = "--fix" ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 64 -P "$(nproc)" clang-format -i
  exit 0
fi
printf '%s\0' "${files[@]}" | xargs -0 -n 64 -P "$(nproc)" clang-format --dry-run -Werror
echo "check-format: ${#files[@]} files follow .clang-format"
