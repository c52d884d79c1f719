#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonvik2 developers
# Builds the tests whose code runs on more than one thread with
# ThreadSanitizer (in build-tsan, or $SONVIK_TSAN_BUILD) and runs them: the
# crash-recovery copy, which a worker builds and writes while the document
# changes, and the link's worker with its request channel. Any report fails.
#
# Debian's Qt is not instrumented; tests/dialogs/tsan-qt.supp ignores what
# happens inside its libraries only, so a race of our own is still reported.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
build=${SONVIK_TSAN_BUILD:-build-tsan}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSONVIK_TSAN=ON -DSONVIK_WERROR=ON
cmake --build "$build" --target shell_test link_transfer_test
export TSAN_OPTIONS="suppressions=$PWD/tests/dialogs/tsan-qt.supp halt_on_error=1 ${TSAN_OPTIONS:-}"
export QT_QPA_PLATFORM=offscreen
# A few link tests count what happens in a wall-clock window, which the
# sanitizer's slowdown can starve on a busy machine, so a failed test runs
# again (up to three times); a race on a path the test takes is reported
# whatever the timing, so the repeat is for the clock, not for the sanitizer.
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --repeat until-pass:3 \
    -R '(Recovery|KilledEditor|Upload|Download|RequestChannel|LostPort)[A-Za-z]*Test\.'
