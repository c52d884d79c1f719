#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonvik2 developers
# Runs the project's lupdate over the sources into copies of the translation
# files; a text without a translation shows up as "unfinished".
set -euo pipefail
lupdate="$1"
source="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
for dir in database text import export link ui shell resources scripts; do cp -r "$source/$dir" "$scratch/"; done
LUPDATE="$lupdate" bash "$scratch/scripts/update-translations.sh"
status=0
for ts in "$scratch"/resources/translations/*.ts; do
  if grep -n -B2 'type="unfinished"' "$ts"; then
    echo "$(basename "$ts"): texts above have no translation; run scripts/update-translations.sh and translate them" >&2
    status=1
  fi
done
exit $status
