#!/usr/bin/env bash
# Configures and builds into build/ (both programs land in build/bin/).
# QX_WERROR=ON in the environment makes every warning an error (CI).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_WERROR="${QX_WERROR:-OFF}" >/dev/null
cmake --build build -j"$(nproc)"
