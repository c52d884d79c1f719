#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonvik2 developers
# Installs every package the build, the tests and the editor need (Debian 12, as root).
#   install-deps.sh [screenshots]   also what scripts/screenshots.sh drives the editor with
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libisal-dev libzstd-dev libicu-dev libexpat1-dev nlohmann-json3-dev libcsv-dev libcli11-dev
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n qt6-serialport-dev qt6-svg-dev libgl-dev
  xvfb xauth
  # The Korean editor's look: the CJK sans-serif a Korean desktop uses, whose
  # wide average character width the window-fit test runs against.
  fonts-noto-cjk
  # The man pages, the icons' PNGs and the user's guide in HTML.
  scdoc librsvg2-bin cmark-gfm
  desktop-file-utils appstream shared-mime-info dpkg-dev file git
  lintian devscripts
)
for extra in "$@"; do
  case $extra in
  screenshots) packages+=(imagemagick xdotool) ;;
  *) echo "install-deps.sh: unknown group $extra" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
