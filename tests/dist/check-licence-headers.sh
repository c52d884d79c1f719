#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonvik2 developers
# Every source, build and script file names its licence in its first lines,
# so a file copied out of the tree keeps it.
set -euo pipefail
cd "$1"
if [[ -d .git || -f .git ]]; then
    mapfile -t files < <(git ls-files)
else
    mapfile -t files < <(find . -path ./build\* -prune -o -type f -print | sed 's#^\./##')
fi
missing=0
for f in "${files[@]}"; do
    case "$f" in
        tests/data/*) continue ;;
        *.cpp | *.h | *.c | *.sh | *.cmake | *.py | */CMakeLists.txt | CMakeLists.txt | .ci/run) ;;
        *) continue ;;
    esac
    [[ -f "$f" ]] || continue
    if ! head -n 4 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
        echo "$f: no SPDX-License-Identifier line in its first lines" >&2
        missing=$((missing + 1))
    fi
done
if ((missing)); then
    echo "$missing file(s) without a licence header: python3 scripts/add-licence-headers.py adds it" >&2
    exit 1
fi
