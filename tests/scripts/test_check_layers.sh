#!/usr/bin/env bash
# The layer check must fail on every kind of breach, the relative forms that
# compile (the tree's root is an include folder) among them, and pass a tree
# that keeps the order.
set -u
check=${1:?path of scripts/check-layers.sh}
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/platform/os "$tree"/platform/vcl/qt "$tree"/common/components "$tree"/shell "$tree"/agent
fails=0
expect() {  # expect STATUS TEXT: the last run's status and a line of its output
  if [ "$status" != "$1" ]; then echo "FAIL: status $status, expected $1"; fails=1; fi
  if [ -n "${2:-}" ] && ! grep -qF -- "$2" <<<"$out"; then echo "FAIL: no line '$2' in:"; echo "$out"; fails=1; fi
}
run() { out=$("$check" "$tree" 2>&1); status=$?; }

touch "$tree"/shell/QXWin.h "$tree"/common/components/TBanner.h "$tree"/platform/vcl/qt/QtKeys.h
echo '#include "common/components/TBanner.h"' >"$tree"/shell/Good.cpp
echo '#include "TBanner.h"' >"$tree"/common/components/TBanner.cpp
echo '#include "platform/vcl/qt/QtKeys.h"' >"$tree"/platform/vcl/Keys.cpp
run
expect 0 "layers hold"

while IFS='|' read -r file line why; do
  echo "$line" >"$tree/$file"
  run
  expect 1 "$file:1: $why"
  rm "$tree/$file"
done <<'CASES'
common/Up.cpp|#include "../shell/QXWin.h"|relative include
common/Through.cpp|#include "common/../shell/QXWin.h"|relative include
common/components/Here.cpp|#include "./TBanner.h"|relative include
common/Above.cpp|#include "shell/QXWin.h"|include against the layer order
shell/Agent.cpp|#include "agent/Any.h"|include against the layer order
agent/Shell.cpp|#include "shell/QXWin.h"|include against the layer order
platform/os/Vcl.cpp|#include "platform/vcl/Forms.h"|include against the layer order
shell/Qt.cpp|#include <QtWidgets/QWidget>|Qt outside platform/
common/QtFacing.cpp|#include "platform/vcl/qt/QtKeys.h"|Qt-facing header outside platform/vcl
CASES

# Beside the including file first, as the compiler looks: shell/QXWin.h is
# what "QXWin.h" names from shell/, and from a higher file it is a breach.
echo '#include "QXWin.h"' >"$tree"/shell/Beside.cpp
run
expect 0 "layers hold"
exit $fails
