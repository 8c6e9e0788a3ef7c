#!/usr/bin/env bash
# Installs what the project needs on a fresh Debian machine (only what is missing).
set -euo pipefail
packages=(cmake ninja-build g++ ccache libgtest-dev libgmock-dev
  qt6-base-dev qt6-multimedia-dev qt6-translations-l10n libgl-dev
  # The format every C++ file keeps (scripts/check-format.sh).
  clang-format
  # The desktop the whole-program tests run on: a private X display, a
  # window manager, a notification area, terminals for the tools' windows,
  # and clicks and keys.
  xvfb openbox trayer xterm rxvt-unicode xdotool x11-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [[ $(id -u) -ne 0 ]] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
