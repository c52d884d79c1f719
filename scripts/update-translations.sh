#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonvik2 developers
# Brings the translation files up to date with the texts in the sources: new
# texts are added as unfinished, texts no longer used are dropped. Translate
# the unfinished entries (Qt Linguist, or by hand) and commit the .ts files.
# English needs only the forms of the texts that state a count ("%n programs").
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
# The command table marks its texts with MAIN_WINDOW_TEXT, which lupdate
# would not see through: it reads it as QT_TR_NOOP in MainWindow's context.
options=(-silent -locations none -no-obsolete -extensions cpp,h,ui -I .
  -tr-function-alias QT_TR_NOOP+=MAIN_WINDOW_TEXT)
sources=(database text import export link ui shell resources)
"$lupdate" "${options[@]}" "${sources[@]}" \
  -ts resources/translations/sonvik2_de.ts resources/translations/sonvik2_ko.ts "$@"
"$lupdate" "${options[@]}" -pluralonly -target-language en "${sources[@]}" \
  -ts resources/translations/sonvik2_en.ts "$@"
