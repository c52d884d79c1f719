#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonvik2 developers
# Installs what is missing, builds, and opens the bundled model-5 example in the editor.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build

example=build/examples/example-model5.ird
args=()
if [[ -f $example ]]; then
  args=("$example")
else
  echo "run.sh: $example was not built; the editor starts with an empty document." >&2
fi
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  echo "run.sh: no display (DISPLAY and WAYLAND_DISPLAY are unset); run the editor with: xvfb-run -a build/bin/sonvik2 ${args[*]}" >&2
  exit 2
fi
exec build/bin/sonvik2 "${args[@]}"
