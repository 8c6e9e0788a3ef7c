#!/usr/bin/env bash
# Checks the layers of the product's code: only platform/ includes Qt, only
# platform/vcl includes the layer's Qt-facing headers (platform/vcl/qt/), and
# no file includes a folder above its own in the order
#   platform/text and platform/os (one library) < platform/vcl < common < shell, agent
# (shell and agent never include each other). A quoted include is resolved as
# the compiler does (beside the including file, then from the tree's root),
# and one that steps through "." or ".." is refused outright: it could reach
# any folder. Prints each breach; exits 1 if there is any.
# With a folder argument, checks that tree instead of the repository's.
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"
files=$(find platform common shell agent \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort)
[ -n "$files" ] || { echo "no sources found under $(pwd)" >&2; exit 1; }
status=0
printf '%s\n' "$files" | awk '
    { all[++n] = $0; known[$0] = 1 }
    END {
      for (i = 1; i <= n; i++) {
        cur = all[i]; lineno = 0
        while ((getline line < cur) > 0) { lineno++; check(line) }
        close(cur)
      }
      if (count) { printf "%d include(s) break the layers\n", count; exit 1 }
      print "layers hold"
    }
    function rank(path) {
      if (path ~ /^platform\/(text|os)\//) return 1
      if (path ~ /^platform\/vcl\//) return 2
      if (path ~ /^common\//) return 3
      if (path ~ /^shell\//) return 4
      if (path ~ /^agent\//) return 5
      return 0
    }
    function breach(why, line) { printf "%s:%d: %s: %s\n", cur, lineno, why, line; count++ }
    function check(line,    target, dir, resolved, from, to) {
      if (line ~ /^[ \t]*#[ \t]*include[ \t]*<(Q[A-Za-z]*|qt[a-z]*)[\/>]/) {
        if (cur !~ /^platform\//) breach("Qt outside platform/", line)
        return
      }
      if (line !~ /^[ \t]*#[ \t]*include[ \t]*"/) return
      target = line
      sub(/^[^"]*"/, "", target); sub(/".*$/, "", target)
      if (target ~ /(^|\/)\.\.?(\/|$)/) { breach("relative include", line); return }
      dir = cur; sub(/[^\/]*$/, "", dir)
      resolved = ((dir target) in known) ? dir target : target
      if (resolved ~ /^platform\/vcl\/qt\// && cur !~ /^platform\/vcl\//) {
        breach("Qt-facing header outside platform/vcl", line)
        return
      }
      from = rank(cur); to = rank(resolved)
      if (to == 0) return
      if ((from == 4 && to == 5) || (from == 5 && to == 4) || to > from)
        breach("include against the layer order", line)
    }' || status=1
exit $status
