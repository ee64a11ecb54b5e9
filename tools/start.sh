#!/usr/bin/env bash
# Installs what is missing, builds, lays out the application folder (build/bin) and
# starts the launcher Quorlane in it. Without a display it runs on a virtual screen.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    bash tools/install-deps.sh
else
    bash tools/install-deps.sh display
fi
bash tools/build.sh
cd build/bin
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec ./Quorlane
fi
echo "No display here: Quorlane runs on a virtual screen (Xvfb, 1920x1080); stop it with Ctrl+C."
exec xvfb-run -a -s '-screen 0 1920x1080x24' ./Quorlane
