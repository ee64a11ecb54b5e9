#!/usr/bin/env bash
# Installs what building and testing the programs need on Debian 12, and only what
# is missing. Pass "display" to add a virtual screen for machines without one, "bench"
# for the start-up benchmark (virtual screen, window manager, X headers and C compiler).
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev qt6-translations-l10n fonts-urw-base35 fonts-liberation2 fontconfig)
case "${1:-}" in
    display) packages+=(xvfb xauth) ;;
    bench) packages+=(xvfb openbox libx11-dev gcc) ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
