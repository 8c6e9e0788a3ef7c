#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour checks into
# build-asan/ and runs the whole suite there. Extra arguments go to ctest
# (e.g. -R pattern). QX_JOBS sets the parallel jobs (default: all cores);
# QX_WERROR=ON makes every warning an error (CI).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs="${QX_JOBS:-$(nproc)}"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_SANITIZE=ON \
  -DQX_WERROR="${QX_WERROR:-OFF}" >/dev/null
cmake --build build-asan -j"$jobs"
# The programs the tests start inherit these. Leaks are not checked: Qt and
# the font libraries keep what they allocate until the process ends.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
cd build-asan
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j"$jobs" --timeout 600 "$@"
