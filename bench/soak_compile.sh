#!/usr/bin/env bash
# Soak of the whole-program compile path under full load: the compile tests
# of the real QXpro and QXAgent with faketool (runs, failures, pause, abort,
# agent ends, second shell and agent) repeated ROUNDS times, in JOBS
# parallel workers, while one busy loop per core keeps every core at work.
# Prints each failed test and the totals. Run by hand:
#   bench/soak_compile.sh [BUILD_DIR]
# ROUNDS=n (default 50), JOBS=n (default 4), BUSY=n loops (default nproc),
# BUSY_NICE=n their niceness (default 0).
set -euo pipefail

src=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$src/build}
rounds=${ROUNDS:-50}
jobs=${JOBS:-4}
busy=${BUSY:-$(nproc)}
shell_filter='CompileE2eTest.*:CompileFaultTest.*:Tools/*:Signals/*:ShellE2eTest.ShellStartedBesideARunningAgentGreetsIt:ShellE2eTest.SecondShellEndsAtOnceAndSendsNothing:ShellE2eTest.CloseTellsAnAgentThatStaysBothToCloseAndThatTheShellCloses'
agent_filter='AgentRunTest.*:Ends/*:Signals/*:Requests/*:Files/*'
for t in test_e2e_shell test_e2e_agent; do
  [[ -x $build/tests/$t ]] || { echo "missing $build/tests/$t (build first)" >&2; exit 1; }
done

work=$(mktemp -d /tmp/qx-soak-XXXXXX)
loads=()
cleanup() {
  for p in "${loads[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT
for ((i = 0; i < busy; i++)); do
  (exec nice -n "${BUSY_NICE:-0}" bash -c "while :; do :; done") &
  loads+=($!)
done

export QT_QPA_PLATFORM=offscreen QX_POWEROFF_LOG=/dev/null
worker() {
  local w=$1 n=$2
  for ((r = 0; r < n; r++)); do
    local start=$(date +%s.%N)
    "$build/tests/test_e2e_shell" --gtest_filter="$shell_filter" >"$work/w$w-r$r-shell.out" 2>&1 || true
    "$build/tests/test_e2e_agent" --gtest_filter="$agent_filter" >"$work/w$w-r$r-agent.out" 2>&1 || true
    echo "$(date +%s.%N) - $start" | bc >>"$work/times"
  done
}
per=$(((rounds + jobs - 1) / jobs))
pids=()
for ((w = 0; w < jobs; w++)); do
  worker "$w" "$per" &
  pids+=($!)
done
wait "${pids[@]}"

total=$(cat "$work"/*.out | grep -a -c '^\[       OK \]' || true)
# One line per failed run: the result line with its time, not the summary.
failed=$(cat "$work"/*.out | grep -a '^\[  FAILED  \] .* ms)$' | sed 's/ (.*//; s/, where GetParam.*//' || true)
echo "rounds: $((per * jobs)) in $jobs workers beside $busy busy loops"
echo "tests passed: $total   failed: $(printf '%s' "$failed" | grep -c . || true)"
[[ -n $failed ]] && printf '%s\n' "$failed" | sort | uniq -c
sort -n "$work/times" | awk '{a[NR]=$1} END {printf "round seconds: median %.1f  max %.1f\n", a[int((NR+1)/2)], a[NR]}'
echo "outputs kept in $work"
