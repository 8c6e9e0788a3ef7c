#!/usr/bin/env bash
# Installs what is missing, builds, and starts the shell (it starts the agent
# beside it).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
if [[ -x build/bin/QXpro ]]; then
  exec build/bin/QXpro "$@"
else
  echo "The shell QXpro is not built yet: only the common units and their tests exist so far." >&2
  exit 1
fi
