#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12 (run as root).
# Does nothing when everything is already there.
set -euo pipefail
packages=(
  g++ cmake make clang libclang-rt-14-dev pkg-config python3
  libgtest-dev libgmock-dev
  freeglut3-dev libgl-dev libx11-dev libxtst-dev libxdamage-dev libpng-dev zlib1g-dev libopenal-dev libcups2-dev
  console-data console-setup-linux
  xvfb x11-utils x11-xserver-utils xdotool imagemagick cups printer-driver-cups-pdf ghostscript poppler-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # Without --no-install-recommends apt pulls in avahi, udev and colord.
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
