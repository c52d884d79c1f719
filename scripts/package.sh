#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonvik2 developers
# Installs what is missing, makes a Release build and from it the Debian
# package (cpack -G DEB), and checks what the package holds. Further CMake
# options may follow, e.g. -DSONVIK_BUILD_TESTS=ON to build the tests too.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
build=${SONVIK_PACKAGE_BUILD:-build-release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSONVIK_BUILD_TESTS=OFF -DSONVIK_BUILD_BENCH=OFF "$@"
cmake --build "$build"
rm -f "$build"/sonvik2_*.deb
(cd "$build" && cpack -G DEB)
bash scripts/check-package.sh "$build"/sonvik2_*.deb
