#!/usr/bin/env bash
# The agent's cost per compile stage: a five-stage plan of a tool that runs
# for a given time, run through QXAgent (with qxmsg playing the shell) and
# the same five starts made directly, one after another; prints the median
# difference per stage, for tools of several lengths. Run by hand:
#   bench/agent_stages.sh [BUILD_DIR]
# RUNS=n rounds per length (default 7, after one warm-up round),
# LENGTHS="0 20 1000" the tools' run times in milliseconds.
set -euo pipefail

build=${1:-$(cd "$(dirname "$0")/.." && pwd)/build}
bin=$build/bin
runs=${RUNS:-7}
lengths=${LENGTHS:-0 20 1000}
for f in QXAgent qxmsg faketool; do
  [[ -x $bin/$f ]] || { echo "missing $bin/$f (build first)" >&2; exit 1; }
done

work=$(mktemp -d /tmp/qx-bench-agent-XXXXXX)
work=$(cd "$work" && pwd -P)
agent_pid= shell_pid=
cleanup() {
  exec 3<&- 2>/dev/null || true
  [[ -n $agent_pid ]] && kill "$agent_pid" 2>/dev/null || true
  [[ -n $shell_pid ]] && kill "$shell_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir "$work/prog" "$work/tools" "$work/maps"
cp "$bin/QXAgent" "$work/prog/"
stages=(hlcsg hlbsp hlvis hlnetvis hlrad)
for t in "${stages[@]}"; do cp "$bin/faketool" "$work/tools/$t"; done

export QX_IPC_DIR=$work/ipc QT_QPA_PLATFORM=offscreen
unset QX_IPC_TRACE QX_SCRIPTED_DIALOGS FAKETOOL_RECORD

win() { local p=$1; echo "Z:${p//\//\\}"; }
map=$(win "$work/maps/de_x")
write_plan() {
  local sleep=$1
  {
    printf 'ExeDir=%s\r\nTargetDir=%s\r\nMapName=de_x.map\r\nHL=hl.exe\r\n' "$(win "$work/tools")" "$(win "$work/maps")"
    local names=(CSG BSP VIS NETVIS RAD)
    for i in 0 1 2 3 4; do
      printf '%s=%s.exe --sleep %s "%s"\r\n[%sMIDLINES]\r\n[END_%sMIDLINES]\r\n' \
        "${names[$i]}" "${stages[$i]}" "$sleep" "$map" "${names[$i]}" "${names[$i]}"
    done
    printf '[HLMIDLINES]\r\n[END_HLMIDLINES]\r\n'
  } > "$work/prog/qx_compile.tmp"
}

# The shell's messages arrive on a pipe, so waiting for one costs no polling.
mkfifo "$work/shell.fifo"
"$bin/qxmsg" listen TQXWin "" > "$work/shell.fifo" &
shell_pid=$!
exec 3< "$work/shell.fifo"
read_until() { local line; while read -r -t 60 line <&3; do [[ $line == "$1" ]] && return 0; done; echo "no '$1' from the agent" >&2; exit 1; }
read -r -t 60 first <&3 && [[ $first == ready* ]] || { echo "the shell window did not come up" >&2; exit 1; }

(cd "$work/prog" && exec ./QXAgent) &
agent_pid=$!
read_until "send 3 0"
for _ in $(seq 200); do
  "$bin/qxmsg" find TQXAgentWin "KVRT SHELL Agent" > /dev/null && break
  sleep 0.05
done

# Between one stage's end and the next one's start the agent alone works
# (plan re-read, lookups, its reports); timed from the shell's side.
stage_gaps() {
  local line t last=
  while read -r -t 60 line <&3; do
    t=${EPOCHREALTIME/[.,]/}
    case $line in
      "send 54 7") return 0 ;;
      "send 54 "*) last=$t ;;
      "send 53 "*) [[ -n $last ]] && gap_us=$((gap_us + t - last)) && gaps=$((gaps + 1)) ;;
    esac
  done
  echo "the run did not end" >&2; exit 1
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for length in $lengths; do
  write_plan "$length"
  costs=() gapsPerStage=()
  for round in $(seq 0 "$runs"); do
    gap_us=0 gaps=0
    t0=${EPOCHREALTIME/[.,]/}
    "$bin/qxmsg" post TQXAgentWin 2 0
    stage_gaps
    t1=${EPOCHREALTIME/[.,]/}
    read_until "send 102 0"

    t2=${EPOCHREALTIME/[.,]/}
    # The same launcher cost as the agent's side, then the five starts.
    "$bin/qxmsg" find TQXWin > /dev/null
    (cd "$work/tools" && for t in "${stages[@]}"; do "./$t" --sleep "$length" "$work/maps/de_x"; done)
    t3=${EPOCHREALTIME/[.,]/}
    ((round == 0)) && continue  # warm-up
    costs+=($(((t1 - t0 - (t3 - t2)) / 5)))
    ((gaps > 0)) && gapsPerStage+=($((gap_us / gaps)))
  done
  cost=$(printf '%s\n' "${costs[@]}" | median)
  gap=$(printf '%s\n' "${gapsPerStage[@]:-0}" | median)
  awk -v l="$length" -v c="$cost" -v g="$gap" -v r="$runs" 'BEGIN {
    printf "tool of %5d ms: agent cost per stage %7.3f ms (median of %d rounds; between stages %.3f ms)\n", l, c / 1e3, r, g / 1e3
  }'
done
