#!/usr/bin/env bash
# Checks that every tracked C++ file keeps the format .clang-format declares
# (Debian's clang-format 14). Prints each file that differs; exits 1 if any.
# Mend a file with: clang-format -i FILE
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is not installed (scripts/deps.sh)" >&2; exit 1; }
off=$(git ls-files -z -- '*.cpp' '*.h' |
  xargs -0 -P"$(nproc)" -n 32 sh -c 'for f; do clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' sh |
  sort)
if [ -n "$off" ]; then
  printf '%s\n' "$off"
  echo "$(printf '%s\n' "$off" | wc -l) file(s) differ from .clang-format"
  exit 1
fi
echo "format holds"
