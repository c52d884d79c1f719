#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonvik2 developers
#
# Takes the editor's screenshots for the AppStream metainfo and the user's
# guide: the example databases opened in a real window under Xvfb, each view
# grabbed into docs/images/. Run it again when the window changes, look at
# every picture, and commit them.
#   bash scripts/screenshots.sh [BUILD-FOLDER]   (default: build, RelWithDebInfo)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh screenshots
build=${1:-build}
if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target sonvik2 examples
out=docs/images
mkdir -p "$out"

# A scratch home: none of the user's settings, recent files or recovery
# copies, the default window size, English.
scratch=$(mktemp -d)
xvfb_pid=
editor_pid=
cleanup() {
  [[ -n $editor_pid ]] && kill "$editor_pid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
export HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=en
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

# Xvfb picks a free display and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$scratch/display" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s $scratch/display ]] && break
  sleep 0.1
done
[[ -s $scratch/display ]] || { echo "screenshots.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$scratch/display")

# Opens `file` in the editor and waits for its window.
window=
open_editor() {
  "$build/bin/sonvik2" "$1" &
  editor_pid=$!
  window=$(xdotool search --sync --onlyvisible --class sonvik2 | head -n1)
  settle
}
close_editor() {
  kill "$editor_pid"
  wait "$editor_pid" 2>/dev/null || true
  editor_pid=
}
# Clicks a point of the window, as English lays it out. Without a window
# manager the window never becomes active and takes no keys: clicks only.
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
}
# Lets the window paint what the last click changed.
settle() { sleep 1.5; }
# A window alone (the editor's unless another is named), without the PNG's
# time stamps, so that an unchanged window gives an unchanged file.
grab() {
  import -window "${2:-$window}" -define png:exclude-chunks=date,time "$out/$1.png"
  echo "screenshots.sh: $out/$1.png"
}
# The window id of the dialog titled $1, once it shows and has painted.
dialog() {
  local id
  id=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1) || true
  [[ -n $id ]] || { echo "screenshots.sh: the dialog \"$1\" did not open" >&2; return 1; }
  settle
  echo "$id"
}

open_editor "$build/examples/example-model5.ird"
grab satellite-page
click 216 75  # the "Group/Channel" tab
settle
click 80 218  # "Euro News 24" in the TV list, which the "News" group holds too
settle
grab channel-page
click 97 8    # the "View" menu
settle
click 127 73  # its "Details"
settle
grab channel-details
click 236 8   # the "Tools" menu
settle
click 275 51  # its "Settings...", the second item
settings=$(dialog Settings)
grab settings-dialog "$settings"
close_editor
