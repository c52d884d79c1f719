#!/usr/bin/env bash
# Installs what is missing, builds, and shows the bundled model-5 example.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
exec build/bin/irdtool info build/examples/example-model5.ird
