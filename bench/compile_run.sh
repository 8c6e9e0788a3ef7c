#!/usr/bin/env bash
# The cost the shell and the agent together add to each compile stage: the
# real QXpro and QXAgent run a whole compile of tools that end at once, from
# the Compile command to the end of the shell's run-end handling, against
# the same tool processes started directly one after another; prints the
# median difference per stage. Run by hand:
#   bench/compile_run.sh [BUILD_DIR]
# RUNS=n rounds (default 9, after one warm-up round).
set -euo pipefail
shopt -s extglob

src=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$src/build}
bin=$build/bin
runs=${RUNS:-9}
for f in QXpro QXAgent qxmsg faketool; do
  [[ -x $bin/$f ]] || { echo "missing $bin/$f (build first)" >&2; exit 1; }
done

work=$(mktemp -d /tmp/qx-bench-compile-XXXXXX)
work=$(cd "$work" && pwd -P)
tail_pid=
cleanup() {
  exec 3<&- 2>/dev/null || true
  [[ -n $tail_pid ]] && kill "$tail_pid" 2>/dev/null || true
  # The shell and the agent it started, by the folder they run from.
  for p in /proc/[0-9]*; do
    [[ $(readlink "$p/exe" 2>/dev/null) == "$work"/* ]] && kill "${p#/proc/}" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/prog/Sounds" "$work/tools" "$work/maps" "$work/out" "$work/ipc" "$work/home"
chmod 700 "$work/ipc"
cp "$bin/QXpro" "$bin/QXAgent" "$work/prog/"
cp -r "$src/resources/drovans" "$work/prog/Drovans"
# The stages the built-in settings run (NETVIS is off beside VIS).
stages=(hlcsg hlbsp hlvis hlrad)
for t in "${stages[@]}"; do cp "$bin/faketool" "$work/tools/$t"; done
printf '{}\r\n' > "$work/maps/de_x.map"

win() { local p=$1; echo "Z:${p//\//\\}"; }
setting() { sed -i "s|^$1=.*\r\$|$1=${2//\\/\\\\}\r|" "$work/prog/kvrt shell.ini"; }
cp "$src/resources/kvrt shell.ini" "$work/prog/kvrt shell.ini"
setting "Map Path" "$(win "$work/maps/de_x.map")"
setting "Drovan Path" "$(win "$work/tools")"
setting "Bsp Path" "$(win "$work/out")"
setting "Confirm" "000000"

export QX_IPC_DIR=$work/ipc QT_QPA_PLATFORM=offscreen HOME=$work/home
export XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
export QX_IPC_TRACE=$work/trace QX_SOUND_LOG=$work/sounds QX_POWEROFF_LOG=/dev/null
export QX_SCRIPTED_DIALOGS=$work/dialogs FAKETOOL_MAP_OUTPUTS=1
unset FAKETOOL_RECORD
# Any box the start-up shows is answered; none is expected during the runs.
printf 'box ok\nbox ok\nbox ok\n' > "$work/dialogs"
: > "$work/trace"

# The trace as it grows, on a pipe, so waiting for a line costs no polling.
mkfifo "$work/trace.fifo"
tail -n 0 -F "$work/trace" > "$work/trace.fifo" 2>/dev/null &
tail_pid=$!
exec 3< "$work/trace.fifo"
# Until a trace line whose program, direction, kind, code and argument match.
# One glob per line: splitting every line (a here-string each) made the
# reader itself a busy process beside the two programs it measures.
read_until() {
  local line program=${1%% *} rest=${1#* }
  while read -r -t 60 line <&3; do
    [[ $line == "$program "+([0-9])" $rest "* ]] && return 0
  done
  echo "no '$1' in the trace" >&2; exit 1
}

(cd "$work/prog" && exec ./QXpro) > "$work/shell.out" 2>&1 &
read_until "QXAgent in send 101 0"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

costs=() runs_us=() direct_us=()
for round in $(seq 0 "$runs"); do
  t0=${EPOCHREALTIME/[.,]/}
  "$bin/qxmsg" send TQXWin 2 0 > /dev/null
  # The agent's first message after its last stage report has returned,
  # that is after the shell's whole run-end handling.
  read_until "QXAgent out send 54 7"
  read_until "QXAgent out send 102 0"
  t1=${EPOCHREALTIME/[.,]/}

  t2=${EPOCHREALTIME/[.,]/}
  # The same launcher cost as the Compile command, then the starts.
  "$bin/qxmsg" find TQXWin > /dev/null
  (cd "$work/tools" && for t in "${stages[@]}"; do "./$t" "$work/maps/de_x"; done)
  t3=${EPOCHREALTIME/[.,]/}
  ((round == 0)) && continue  # warm-up
  runs_us+=($((t1 - t0)))
  direct_us+=($((t3 - t2)))
  costs+=($(((t1 - t0 - (t3 - t2)) / ${#stages[@]})))
done
run=$(printf '%s\n' "${runs_us[@]}" | median)
direct=$(printf '%s\n' "${direct_us[@]}" | median)
cost=$(printf '%s\n' "${costs[@]}" | median)
awk -v n="${#stages[@]}" -v r="$runs" -v a="$run" -v d="$direct" -v c="$cost" 'BEGIN {
  printf "whole run of %d stages %8.3f ms, the same tools directly %8.3f ms (medians of %d rounds)\n", n, a / 1e3, d / 1e3, r
  printf "added per stage by the shell and the agent: %.3f ms (median)\n", c / 1e3
}'
