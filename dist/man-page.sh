#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonvik2 developers
#
# Writes a man page as a package installs it: scdoc's troff, gzipped without
# a name or time stamp. scdoc dates the page from SOURCE_DATE_EPOCH; when the
# build does not set it, the last commit of the source tree gives the date, so
# that two builds of the same source write the same bytes.
#   man-page.sh SOURCE-TREE SOURCE.scd PAGE.scd PAGE.gz
# PAGE.scd is SOURCE.scd with the version filled in.
set -euo pipefail
tree=$1 source=$2 page=$3 out=$4
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  # Outside a git checkout (a release tarball): when the page's source last changed.
  SOURCE_DATE_EPOCH=$(git -C "$tree" log -1 --format=%ct 2>/dev/null) ||
    SOURCE_DATE_EPOCH=$(stat -c %Y "$source")
fi
export SOURCE_DATE_EPOCH
scdoc <"$page" | gzip -9n >"$out.tmp"
mv "$out.tmp" "$out"
