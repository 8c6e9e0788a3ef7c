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
  echo "The build did not produce build/bin/QXpro: see the build messages above." >&2
  exit 1
fi
