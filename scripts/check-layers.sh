#!/usr/bin/env bash
# Checks the layers of the product's code: only platform/ includes Qt, only
# platform/vcl includes the layer's Qt-facing headers (platform/vcl/qt/), and
# no file includes a folder above its own in the order
#   platform/text and platform/os (one library) < platform/vcl < common < shell, agent
# (shell and agent never include each other). Prints each breach; exit 1 if any.
set -euo pipefail
cd "$(dirname "$0")/.."
find platform common shell agent \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
  xargs -0 awk '
    function rank(path) {
      if (path ~ /^platform\/(text|os)\//) return 1
      if (path ~ /^platform\/vcl\//) return 2
      if (path ~ /^common\//) return 3
      if (path ~ /^shell\//) return 4
      if (path ~ /^agent\//) return 5
      return 0
    }
    function breach(why) { printf "%s:%d: %s: %s\n", FILENAME, FNR, why, $0; count++ }
    /^[ \t]*#[ \t]*include[ \t]*<(Q[A-Za-z]*|qt[a-z]*)[\/>]/ {
      if (FILENAME !~ /^platform\//) breach("Qt outside platform/")
      next
    }
    /^[ \t]*#[ \t]*include[ \t]*"/ {
      target = $0
      sub(/^[^"]*"/, "", target); sub(/".*$/, "", target)
      if (target ~ /^platform\/vcl\/qt\// && FILENAME !~ /^platform\/vcl\//) { breach("Qt-facing header outside platform/vcl"); next }
      from = rank(FILENAME); to = rank(target)
      if (to == 0) next
      if ((from == 4 && to == 5) || (from == 5 && to == 4) || to > from) breach("include against the layer order")
    }
    END {
      if (count) { printf "%d include(s) break the layers\n", count; exit 1 }
      print "layers hold"
    }'
